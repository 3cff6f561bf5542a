// Lines taken over from a plan (what is still open), held against a supply
// contract, and read from a spreadsheet into the grid's free rows.
#include "direct_fixture.h"
#include "documents/line_sink.h"
#include "materials/direct/direct_lines.h"

#include <QtTest>

using namespace yq;
using namespace yq::direct;
using namespace yq::test;

namespace {

// A grid of rows of 13 cells.
struct GridSink : LineSink {
    QList<QStringList> rows;
    explicit GridSink(int n = 0)
    {
        for (int i = 0; i < n; ++i)
            rows << QStringList(LineColCount);
    }
    int lineRowCount() const override { return int(rows.size()); }
    QString lineCell(int row, int col) const override { return rows.value(row - 1).value(col); }
    void setLineCell(int row, int col, const QString& text) override { rows[row - 1][col] = text; }
    int appendLineRow() override
    {
        rows << QStringList(LineColCount);
        return int(rows.size());
    }
};

QString fixture(const QString& name)
{
    return QStringLiteral(YQ_FIXTURES "/") + name;
}

QStringList planRow(const QString& name, const QString& qty, const QString& price)
{
    QStringList r(LineColCount);
    r[ColCategory] = "大材";
    r[ColName] = name;
    r[ColSpec] = "细";
    r[ColQty] = qty;
    r[ColPrice] = price;
    r[ColAmount] = QString::number(qty.toDouble() * price.toDouble());
    return r;
}

} // namespace

class TstDirectLines : public QObject {
    Q_OBJECT

    std::unique_ptr<TestDb> t;
    Db& db() { return t->db(); }

    void addPlanLine(const QString& no, const QString& name, double qty, double price, bool hidden = false)
    {
        QCOMPARE(db().exec("insert into 采购计划表 (编号, 工地名称, 物资类别, 品名, 规格, 单位, 数量, 计划单价, 计划金额, "
                           "价格修改标志, 价格隐藏标志) values (?, ?, '大材', ?, '细', '方', ?, ?, ?, 1, ?)",
                           {no, kSite, name, qty, price, qty * price, hidden ? 1 : 0}),
                 1);
    }

private slots:
    void init()
    {
        t = std::make_unique<TestDb>();
        YQ_REQUIRE_DB(*t);
        seedDirectWorld(db());
    }

    // 10 planned: 4 received and 6 delivered leave nothing; 4 and 5 leave 1,
    // priced at the plan price (not the whole plan amount).
    void planRemainder()
    {
        addPlanLine("JH1", "中砂", 10, 40);
        addPlanLine("JH1", "碎石", 10, 50);
        QCOMPARE(db().exec("insert into 材料入库表 (编号, 计划编号, 品名, 规格, 总量) values "
                           "('RK1', 'JH1', '中砂', '细', 4), ('RK2', 'JH1', '碎石', '细', 4)"),
                 2);
        QCOMPARE(db().exec("insert into 大材直进直出表 (编号, 计划编号, 品名, 规格, 总量) values "
                           "('ZJK1', 'JH1', '中砂', '细', 6), ('ZJK2', 'JH1', '碎石', '细', 5)"),
                 2);
        const PlanLoad load = loadPlanLines(db(), directSession(), kSite, "JH1");
        QVERIFY(load.ok);
        QCOMPARE(load.rows.size(), 1);
        QCOMPARE(load.rows[0][ColName], QString("碎石"));
        QCOMPARE(load.rows[0][ColQty], QString("1"));
        QCOMPARE(load.rows[0][ColPrice], QString("50"));
        QCOMPARE(load.rows[0][ColAmount], QString("50"));
        QCOMPARE(load.rows[0][ColWarehouse], QString());
        QCOMPARE(load.totalCents, 5000);
        QVERIFY(load.flags.priceLocked);
        QCOMPARE(load.site, kSite);
    }

    void planWithHiddenPricesAndManyLines()
    {
        for (int i = 0; i < 120; ++i)
            addPlanLine("JH2", QString("料%1").arg(i, 3, 10, QChar('0')), 2, 10, true);
        const PlanLoad load = loadPlanLines(db(), directSession(), kSite, "JH2");
        QCOMPARE(load.rows.size(), 120);
        QVERIFY(load.flags.pricesHidden);
        QCOMPARE(load.rows[0][ColPrice], QString());
        QCOMPARE(load.totalCents, 0);
        GridSink grid(100);
        QCOMPARE(placeLines(grid, load.rows), 120);
        QCOMPARE(grid.rows.size(), 120);
        QCOMPARE(grid.rows[119][ColNo], QString("120"));
        QVERIFY(loadPlanLines(db(), directSession(), kSite, "JH9").rows.isEmpty());
    }

    void contractAgainstPlanLines_data()
    {
        QTest::addColumn<bool>("planLocked");
        QTest::addColumn<bool>("contractLocked");
        QTest::addColumn<int>("overBuy");
        QTest::addColumn<QStringList>("kept");  // 品名 of the lines kept
        QTest::addColumn<QString>("price");     // 单价 of 中砂 afterwards
        QTest::newRow("contract prices") << false << false << 0 << QStringList{"中砂"} << "38";
        QTest::newRow("plan locked, contract not: plan price") << true << false << 0 << QStringList{"中砂"} << "40";
        QTest::newRow("both locked: contract price") << true << true << 0 << QStringList{"中砂"} << "38";
        QTest::newRow("over-purchase keeps the rest") << false << false << 1 << QStringList{"中砂", "碎石"} << "38";
    }

    void contractAgainstPlanLines()
    {
        QFETCH(bool, planLocked);
        QFETCH(bool, contractLocked);
        QFETCH(int, overBuy);
        QFETCH(QStringList, kept);
        QFETCH(QString, price);
        QCOMPARE(db().exec("insert into 供销合同表 (编号, 乙方, 工地名称, 状态, 结算标志, 价格修改标志, 超采标志) values "
                           "('HT1', '某某建材', ?, 1, 0, ?, ?)",
                           {kSite, contractLocked ? 1 : 0, overBuy}),
                 1);
        QCOMPARE(db().exec("insert into 供销合同明细表 (合同编号, 材料类别, 品名, 规格, 单位, 合同数量, 合同单价, 合同金额) "
                           "values ('HT1', '大材', '中砂', '细', '方', 100, 38, 3800)"),
                 1);
        const PriceFlags flags = contractFlags(db(), "HT1");
        QCOMPARE(flags.priceLocked, contractLocked);
        QCOMPARE(flags.overBuy, overBuy);
        const ContractCheck c = checkLinesAgainstContract(
            db(), "HT1", {planRow("碎石", "2", "50"), planRow("中砂", "3", "40"), QStringList(LineColCount)}, planLocked,
            flags);
        QVERIFY(c.ok);
        QStringList names;
        for (const QStringList& r : c.rows)
            names << r[ColName];
        std::sort(names.begin(), names.end());
        std::sort(kept.begin(), kept.end());
        QCOMPARE(names, kept);
        for (const QStringList& r : c.rows)
            if (r[ColName] == "中砂") {
                QCOMPARE(r[ColPrice], price);
                QCOMPARE(r[ColAmount], QString::number(3 * price.toDouble()));
            }
        // No material of the contract among the plan lines: nothing left.
        QVERIFY(checkLinesAgainstContract(db(), "HT1", {planRow("碎石", "2", "50")}, planLocked, flags).noneLeft() ==
                (overBuy == 0));

        const ContractLoad load = loadContractLines(db(), "HT1");
        QCOMPARE(load.rows.size(), 1);
        QCOMPARE(load.totalCents, 380000);
    }

    void sheetReadsToFirstEmptyCategory_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("xls") << "direct.xls";
        QTest::newRow("xlsx") << "direct.xlsx";
    }

    void sheetReadsToFirstEmptyCategory()
    {
        QFETCH(QString, file);
        const auto read = importSheetLines(fixture(file));
        QVERIFY2(read.ok, qPrintable(read.message));
        QCOMPARE(read.lines.size(), 2);
        QCOMPARE(read.lines[0][ColWarehouse], QString("一号库"));
        QCOMPARE(read.lines[0][ColQty], QString("12"));     // "12吨"
        QCOMPARE(read.lines[0][ColAmount], QString("12.5"));
        QCOMPARE(read.lines[0][ColPlate], QString("粤A12345"));
        QCOMPARE(read.lines[1][ColSpec], QString("P.O'42.5"));
        QCOMPARE(read.lines[1][ColPrice], QString("0"));    // "abc"

        // Filled rows are kept; the lines go into the free rows and past the end.
        GridSink grid(3);
        grid.rows[0][ColWarehouse] = "二号库";
        grid.rows[2][ColName] = "手写";
        QCOMPARE(placeLines(grid, read.lines), 2);
        QCOMPARE(grid.rows.size(), 4);
        QCOMPARE(grid.rows[0][ColWarehouse], QString("二号库"));
        QCOMPARE(grid.rows[1][ColName], QString("螺纹钢"));
        QCOMPARE(grid.rows[2][ColName], QString("手写"));
        QCOMPARE(grid.rows[3][ColName], QString("水泥"));
        QCOMPARE(grid.rows[3][ColNo], QString("4"));
    }

    void missingSheetOrFileGivesMessage()
    {
        for (const QString& f : {fixture("other_sheet.xlsx"), fixture("none.xls")}) {
            const auto read = importSheetLines(f);
            QVERIFY(!read.ok);
            QVERIFY(!read.message.isEmpty());
            QVERIFY(read.lines.isEmpty());
        }
    }
};

QTEST_GUILESS_MAIN(TstDirectLines)
#include "tst_direct_lines.moc"
