// The checks before a plan is saved, one table of refusals and passes, and
// the duplicate material test on the (类别, 品名, 规格) triple.
#include "planning/plans/plan_input.h"

#include <QtTest>

using namespace yq;
using namespace yq::plans;

namespace {

// A line row: 类别, 品名, 规格, quantity, arrival date.
GridRow line(const QString& cat, const QString& name, const QString& spec, const QString& qty,
             const QString& arrival = {})
{
    GridRow r(PlanColumnCount);
    r[ColCategory] = cat;
    r[ColName] = name;
    r[ColSpec] = spec;
    r[ColQty] = qty;
    r[ColArrival] = arrival;
    return r;
}

PlanHeader header()
{
    PlanHeader h;
    h.site = QStringLiteral("一号工地");
    h.name = QStringLiteral("一月计划");
    h.date = QStringLiteral("2023-1-5");
    h.maker = QStringLiteral("张三");
    return h;
}

} // namespace

Q_DECLARE_METATYPE(QList<yq::plans::GridRow>)
Q_DECLARE_METATYPE(yq::plans::PlanHeader)

class TstPlanInput : public QObject {
    Q_OBJECT

private slots:
    void checks_data()
    {
        QTest::addColumn<PlanHeader>("h");
        QTest::addColumn<QList<GridRow>>("rows");
        QTest::addColumn<QString>("message"); // empty: passes
        QTest::addColumn<int>("row");

        const QList<GridRow> one{line("大材", "钢管", "48", "10")};
        PlanHeader h = header();
        QTest::newRow("ok") << h << one << QString() << 0;
        h.site = " ";
        QTest::newRow("no site") << h << one << "项目或工地名称不能为空！" << 0;
        h = header();
        h.name.clear();
        QTest::newRow("no name") << h << one << "计划名称不能为空！" << 0;
        h = header();
        h.date.clear();
        QTest::newRow("no date") << h << one << "入库日期不能为空！" << 0;
        h.date = "2023-02-30";
        QTest::newRow("30 February") << h << one << "日期格式输入不正确，正确格式\r\n应为( ####-##-##)。" << 0;
        h = header();
        QTest::newRow("row 1 empty") << h << QList<GridRow>{GridRow(PlanColumnCount), line("大材", "钢管", "48", "1")}
                                     << "入库明细必须顺序填写不能空行或隔行填写！" << 0;
        h.remark = QString(100, QChar(u'备'));
        QTest::newRow("remark of 100") << h << one << QString() << 0;
        h.remark = QString(101, QChar(u'备'));
        QTest::newRow("remark of 101") << h << one << "备注字数超限制，字符不能大于100,中间的每个空格都算一个字符)" << 0;
        h = header();
        QTest::newRow("gap row") << h
                                 << QList<GridRow>{line("大材", "钢管", "48", "1"), GridRow(PlanColumnCount),
                                                   line("大材", "扣件", "", "1")}
                                 << "计划明细必须顺序填写不能空行或隔行填写！" << 2;
        for (const char* qty : {"0", "-2", "abc", "", "1,200"})
            QTest::newRow(qPrintable(QStringLiteral("quantity '%1'").arg(qty)))
                << h << QList<GridRow>{line("大材", "钢管", "48", "1"), line("大材", "扣件", "", qty)}
                << "第2行存在(品名,数量)为空的情况，请检查！" << 2;
        QTest::newRow("no name on a line") << h << QList<GridRow>{line("大材", "", "48", "1")}
                                           << "第1行存在(品名,数量)为空的情况，请检查！" << 1;
        QTest::newRow("arrival no date") << h << QList<GridRow>{line("大材", "钢管", "48", "1", "下周")}
                                         << "第1行计划到货日期格式不正确！" << 1;
        QTest::newRow("arrival date") << h << QList<GridRow>{line("大材", "钢管", "48", "1", "2023/2/1")} << QString()
                                      << 0;
        QTest::newRow("duplicate")
            << h << QList<GridRow>{line("大材", "钢管", "48", "1"), line("大材", " 钢管", "48 ", "2")}
            << "材料‘大材钢管48’重复,请检查!" << 2;
        QTest::newRow("same text, other triple")
            << h << QList<GridRow>{line("大材", "A", "BC", "1"), line("大材", "AB", "C", "2")} << QString() << 0;
        QTest::newRow("other category") << h
                                        << QList<GridRow>{line("大材", "钢管", "48", "1"), line("周转", "钢管", "48", "2")}
                                        << QString() << 0;
    }

    void checks()
    {
        QFETCH(PlanHeader, h);
        QFETCH(QList<GridRow>, rows);
        QFETCH(QString, message);
        QFETCH(int, row);
        const PlanCheck c = validatePlan(h, rows);
        QCOMPARE(c.message, message);
        QCOMPARE(c.ok, message.isEmpty());
        if (row > 0)
            QCOMPARE(c.row, row);
        if (c.ok) {
            QCOMPARE(c.header.date, QStringLiteral("2023-01-05"));
            QVERIFY(!c.header.remark.isEmpty());
        }
    }

    // The lines the save stores: trimmed, figures from the start of the
    // cell, the arrival in its stored form, nothing after the first gap.
    void linesOfTheGrid()
    {
        GridRow a = line(" 大材 ", " 钢管", "48 ", " 12.5", "2023-2-1");
        a[ColPrice] = "3.3元";
        a[ColAmount] = "41.255";
        a[ColRemark] = " 急 ";
        const QList<PlanLine> lines = linesOfGrid({a, GridRow(PlanColumnCount), line("大材", "扣件", "", "1")});
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines[0].no, 1);
        QCOMPARE(lines[0].category, QStringLiteral("大材"));
        QCOMPARE(lines[0].name, QStringLiteral("钢管"));
        QCOMPARE(lines[0].qty, 12.5);
        QCOMPARE(lines[0].price, 3.3);
        QCOMPARE(lines[0].amount, 41.26);
        QCOMPARE(lines[0].arrival, QStringLiteral("2023-02-01"));
        QCOMPARE(lines[0].remark, QStringLiteral("急"));
    }
};

QTEST_APPLESS_MAIN(TstPlanInput)
#include "tst_plan_input.moc"
