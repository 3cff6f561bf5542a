// The budget execution query on one site: budget groups against issues,
// direct deliveries and returns, the cells of the list, the totals and the
// work table the report reads.
#include "planning/budget_audit/budget_execution.h"
#include "support/app_fixture.h"

#include <QSqlRecord>
#include <QtTest>

using namespace yq;
using namespace yq::budget_audit;

namespace {

void budgetLine(Db& db, const QString& number, const QString& name, const QString& spec, const QString& unit,
                double qty, double amount, const QString& date = "2023-01-05")
{
    QCOMPARE(db.exec("insert into 材料预算表 (编号, 日期, 工地名称, 类别, 品名, 规格, 单位, 预算数量, 预算金额, 控制标志, "
                     "节材确认标志) values (?, ?, '一号工地', '大材', ?, ?, ?, ?, ?, '是', 0)",
                     {number, date, name, spec, unit, qty, amount}),
             1);
}

// One movement of `table` (材料出库表, 大材直进直出表, 材料退库表).
void movement(Db& db, const QString& table, const QString& name, const QString& spec, const QString& unit, double qty,
              double amount, const QString& site = "一号工地", const QString& date = "2023-01-06")
{
    QCOMPARE(db.exec(QString("insert into %1 (编号, 日期, 工地名称, 类别, 品名, 规格, 单位, 总量, 金额) "
                             "values ('X1', ?, ?, '大材', ?, ?, ?, ?, ?)")
                         .arg(table),
                     {date, site, name, spec, unit, qty, amount}),
             1);
}

// The fixture: 钢管 budgeted twice (20 for 55), 扣件 budget lines summing to
// 0, 水泥 budgeted in December and never used; 钢管 issued in two units,
// delivered and returned; 砂子 only returned; 铁丝 issued and taken back to 0.
void seed(Db& db)
{
    budgetLine(db, "YS1", "钢管", "48", "米", 10, 25);
    budgetLine(db, "YS2", "钢管", "48", "米", 10, 30);
    budgetLine(db, "YS1", "扣件", "A", "个", 5, 10);
    budgetLine(db, "YS1", "扣件", "A", "个", -5, 3);
    budgetLine(db, "YS2", "水泥", "P42.5", "吨", 2, 800, "2022-12-01");
    movement(db, "材料出库表", "钢管", "48", "米", 10, 35);
    movement(db, "材料出库表", "钢管", "48", "根", 5, 20);
    movement(db, "大材直进直出表", "钢管", "48", "米", 5, 20);
    movement(db, "材料退库表", "钢管", "48", "米", 2, 7);
    movement(db, "材料退库表", "砂子", "中", "方", 3, 30);
    movement(db, "材料出库表", "铁丝", "8", "kg", 2, 10);
    movement(db, "材料出库表", "铁丝", "8", "kg", -2, -10);
    movement(db, "材料出库表", "钢管", "48", "米", 100, 100, "二号工地");
}

const UsageRow* find(const QList<UsageRow>& rows, const QString& name)
{
    for (const UsageRow& r : rows)
        if (r.name == name)
            return &r;
    return nullptr;
}

} // namespace

class TstBudgetExecution : public QObject {
    Q_OBJECT

private slots:
    void wholeSite()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        seed(f.db());
        ExecutionFilter filter;
        filter.usage.site = "一号工地";
        const auto result = budgetExecution(f.db(), f.ctx.session(), filter);
        QVERIFY(result);
        QCOMPARE(result->rows.size(), 3); // 钢管, 水泥, 砂子; 扣件 and 铁丝 sum to 0

        // Both issue groups add; deliveries add; returns subtract.
        const UsageRow* pipe = find(result->rows, "钢管");
        QVERIFY(pipe);
        QCOMPARE(executionCells(1, *pipe),
                 QStringList({"1", "大材", "钢管", "48", "米", "20.000", "2.75", "55.00", "18.000", "3.78", "68.00",
                              "-2.000", "-10.00%", "13.00"}));
        // Budgeted, never used: empty actual and overrun cells.
        const QStringList cement = executionCells(2, *find(result->rows, "水泥"));
        QCOMPARE(cement.mid(5), QStringList({"2.000", "400.00", "800.00", "", "", "", "", "", ""}));
        // Only returned, not budgeted: negative use at the group's price.
        const QStringList sand = executionCells(3, *find(result->rows, "砂子"));
        QCOMPARE(sand.mid(4), QStringList({"方", "", "", "", "-3.000", "10.00", "-30.00", "", "", ""}));
        QCOMPARE(result->rows.last().name, QString("砂子")); // unbudgeted rows after the budget rows

        QCOMPARE(executionTotals(*result),
                 QStringList({"合计：", "", "", "", "", "", "", "855", "", "", "38", "", "", "-817"}));

        // The work table holds the rows with the eleven columns in order.
        const Rows table = f.db().rows("select * from " + f.ctx.session().printTable());
        QVERIFY(table.ok);
        QCOMPARE(table.size(), 3);
        QStringList names;
        for (int c = 0; c < table[0].count(); ++c)
            names << table[0].fieldName(c);
        QCOMPARE(names, QStringList({"工地名称", "类别", "品名", "规格", "单位", "预算数量", "预算单价", "预算金额",
                                     "实际数量", "平均单价", "实际金额"}));
    }

    void filters_data()
    {
        QTest::addColumn<QString>("budgetNo");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("pipeBudget");
        // One budget: its lines only, but the whole site's use counts.
        QTest::newRow("one budget") << "YS1" << "" << "" << QStringList{"钢管", "砂子"} << "10.000";
        // Dates test the budget lines and the movements alike.
        QTest::newRow("from January") << "" << "2023-01-01" << "" << QStringList{"钢管", "砂子"} << "20.000";
        QTest::newRow("after all") << "" << "2023-02-01" << "" << QStringList{} << "";
        // A typed name is trimmed by the window and bound as it stands.
        QTest::newRow("name with quote") << "" << "" << "钢'管%" << QStringList{} << "";
        QTest::newRow("one name") << "" << "" << "钢管" << QStringList{"钢管"} << "20.000";
    }
    void filters()
    {
        QFETCH(QString, budgetNo);
        QFETCH(QString, from);
        QFETCH(QString, name);
        QFETCH(QStringList, names);
        QFETCH(QString, pipeBudget);
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        seed(f.db());
        ExecutionFilter filter;
        filter.usage.site = "一号工地";
        filter.usage.dateFrom = from;
        filter.usage.name = name;
        filter.budgetNo = budgetNo;
        const auto result = budgetExecution(f.db(), f.ctx.session(), filter);
        QVERIFY(result);
        QStringList got;
        for (const UsageRow& r : result->rows)
            got << r.name;
        got.sort();
        QStringList want = names;
        want.sort();
        QCOMPARE(got, want);
        if (const UsageRow* pipe = find(result->rows, "钢管"))
            QCOMPARE(executionCells(1, *pipe)[5], pipeBudget);
    }

    // A delivery that brings the use to 0 sets the price 0; a return that
    // does so keeps the price before it.
    void zeroUse()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        budgetLine(f.db(), "YS1", "钢管", "48", "米", 10, 25);
        budgetLine(f.db(), "YS1", "木方", "4", "根", 10, 25);
        movement(f.db(), "材料出库表", "钢管", "48", "米", 4, 10);
        movement(f.db(), "大材直进直出表", "钢管", "48", "米", -4, -10);
        movement(f.db(), "材料出库表", "木方", "4", "根", 4, 10);
        movement(f.db(), "材料退库表", "木方", "4", "根", 4, 8);
        ExecutionFilter filter;
        filter.usage.site = "一号工地";
        const auto result = budgetExecution(f.db(), f.ctx.session(), filter);
        QVERIFY(result);
        QCOMPARE(executionCells(1, *find(result->rows, "钢管")).mid(8, 3), QStringList({".000", ".00", ".00"}));
        QCOMPARE(executionCells(1, *find(result->rows, "木方")).mid(8, 3), QStringList({".000", "2.50", "2.00"}));
    }
};

QTEST_MAIN(TstBudgetExecution)
#include "tst_budget_execution.moc"
