// What the plan queries show: arrivals per plan line, the merge of several
// plans with what arrived at their sites, the plan report's work table, and
// the "###.00" / "###.000" formats.
#include "planning/plans/plan_formats.h"
#include "planning/plans/plan_queries.h"
#include "plan_fixture.h"
#include "session/session.h"
#include "support/app_fixture.h"

#include <QtTest>

using namespace yq;
using namespace yq::plans;
using namespace yq::test;

namespace {

void addRental(Db& db, const QString& plan, const QString& kind, double qty, double amount)
{
    QVERIFY(db.exec("insert into 租赁明细表 (编号, 工地名称, 业务类型, 计划编号, 品名, 规格, 数量, 总额) values "
                    "('ZL230105001', '一号工地', ?, ?, '钢管', '48', ?, ?)",
                    {kind, plan, qty, amount}) == 1);
}

} // namespace

class TstPlanQueries : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { registerPlanRules(); }

    void formats_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        QTest::newRow("half") << 0.5 << 2 << ".50";
        QTest::newRow("zero") << 0.0 << 2 << ".00";
        QTest::newRow("minus two") << -2.0 << 2 << "-2.00";
        QTest::newRow("minus half") << -0.5 << 2 << "-.50";
        QTest::newRow("big") << 1234.5 << 2 << "1234.50";
        QTest::newRow("rounded") << 10.8335 << 3 << "10.834";
        QTest::newRow("zero, three") << 0.0 << 3 << ".000";
        QTest::newRow("quarter") << 0.25 << 3 << ".250";
    }

    void formats()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QCOMPARE(hashFixed(value, decimals), text);
    }

    // Receipts and direct deliveries in force count; a rental plan counts
    // what was taken in under it, not what went back.
    void execution()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        addSite(f.db(), "一号工地");
        AuditEngine e(f.db(), f.ctx.session());
        const QString plan = saveNewPlan(e, {planLine("钢管", 100), planLine("扣件", 10, 1)});
        addReceipt(f.db(), "材料入库表", plan, "一号工地", "钢管", 60, 130);
        addReceipt(f.db(), "大材直进直出表", plan, "一号工地", "钢管", 30, 50);
        addReceipt(f.db(), "材料入库表", plan, "一号工地", "钢管", 500, 5, 0); // not in force
        addReceipt(f.db(), "材料入库表", plan, "一号工地", "扣件", 12, 12);

        const auto ex = planExecution(f.db(), plan);
        QVERIFY(ex);
        QCOMPARE(ex->lines.size(), 2);
        QCOMPARE(executionCells(ex->lines[0], 1, false),
                 (QStringList{"1", "大材", "钢材", "钢管", "48", "米", "100", "2", "200", "90", "10.000"}));
        QVERIFY(!ex->lines[0].over());
        QCOMPARE(executionCells(ex->lines[1], 2, false).mid(9), (QStringList{"12", "-2.000"}));
        QVERIFY(ex->lines[1].over());
        QCOMPARE(combinedCells(ex->lines[0], 1).mid(9), (QStringList{"90", "2.00", "180", "10.00"}));

        PlanHeader h = planHeader();
        h.rental = true;
        const QString rental = saveNewPlan(e, {planLine("钢管", 100)}, h);
        addRental(f.db(), rental, "租", 100, 300);
        addRental(f.db(), rental, "还", 100, 0);
        const auto rented = planExecution(f.db(), rental);
        QVERIFY(rented);
        QCOMPARE(executionCells(rented->lines[0], 1, true)[1], QStringLiteral("租赁材料"));
        QCOMPARE(combinedCells(rented->lines[0], 1).mid(9), (QStringList{"100", "3.00", "300", ".00"}));
    }

    // 10 at 2 and 30 at 4 merge into 40 at the plain average 3.00 for
    // 140.00; arrivals are summed over the sites of each merged material,
    // even without a site condition.
    void merge()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        addSite(f.db(), "一号工地");
        addSite(f.db(), "二号工地");
        Session s = f.ctx.session();
        s.sites = SiteScope({"一号工地", "二号工地"});
        f.ctx.setSession(s);
        AuditEngine e(f.db(), f.ctx.session());
        const QString a = saveNewPlan(e, {planLine("钢管", 10, 2)});
        const QString b = saveNewPlan(e, {planLine("钢管", 30, 4), planLine("扣件", 1, 0.5)});
        const QString c = saveNewPlan(e, {planLine("钢管", 5, 1)}, planHeader("二号工地"));
        addReceipt(f.db(), "材料入库表", a, "一号工地", "钢管", 20, 50, 0);
        addReceipt(f.db(), "大材直进直出表", "", "一号工地", "钢管", 5, 10);
        addReceipt(f.db(), "材料入库表", c, "二号工地", "钢管", 7, 7);

        PlanConditions cond;
        QVERIFY(!mergePlans(f.db(), f.ctx.session(), cond)); // nothing merged without a condition

        cond.numbersText = QStringLiteral(", '%1', '%2'").arg(a, b);
        auto merged = mergePlans(f.db(), f.ctx.session(), cond);
        QVERIFY(merged);
        QCOMPARE(merged->size(), 2);
        const MergedLine pipe = merged->at(0).name == "钢管" ? merged->at(0) : merged->at(1);
        QCOMPARE(mergedCells(pipe),
                 (QStringList{"大材", "钢材", "钢管", "48", "米", "40", "3.00", "140.00", "25", "2.40", "60", "15.00"}));
        const MergedLine clip = merged->at(0).name == "扣件" ? merged->at(0) : merged->at(1);
        QCOMPARE(mergedCells(clip).mid(5), (QStringList{"1", ".50", ".50", "0", "0", "0", "1.00"}));

        // Bare numbers select the same plans; the third plan's site adds its own arrivals.
        cond.numbersText = QStringLiteral("%1,%2 ,%3").arg(a, b, c);
        merged = mergePlans(f.db(), f.ctx.session(), cond);
        QVERIFY(merged);
        for (const MergedLine& l : *merged)
            if (l.name == "钢管")
                QCOMPARE(l.arrived.qty, 32.0);

        cond = {};
        cond.site = "二号工地";
        cond.category = "周转材料";
        merged = mergePlans(f.db(), f.ctx.session(), cond);
        QVERIFY(merged && merged->isEmpty());
    }

    void report()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        addSite(f.db(), "一号工地");
        Session s = f.ctx.session();
        s.sites = SiteScope({"一号工地"});
        f.ctx.setSession(s);
        AuditEngine e(f.db(), f.ctx.session());
        saveNewPlan(e, {planLine("钢管", 10, 2)});
        saveNewPlan(e, {planLine("钢管", 30, 4), planLine("扣件", 1, 0.5)});
        saveNewPlan(e, {planLine("钢管", 5, 1)}, planHeader("外地工地"));
        const QString table = f.ctx.session().printTable();

        PlanConditions c;
        QVERIFY(planReport(f.db(), f.ctx.session(), c, ReportKind::Detail));
        QCOMPARE(f.db().firstValue("select count(*) from " + table).toInt(), 3);
        QVERIFY(planReport(f.db(), f.ctx.session(), c, ReportKind::Summary));
        QCOMPARE(f.db().firstValue("select count(*) from " + table).toInt(), 2);
        const auto row = f.db().rows("select 数量, 计划单价, 计划金额 from " + table + " where 品名 = '钢管'");
        QCOMPARE(row.size(), 1);
        QCOMPARE(row[0].value(0).toDouble(), 40.0);
        QCOMPARE(row[0].value(1).toDouble(), 3.0);
        QCOMPARE(row[0].value(2).toDouble(), 140.0);

        c.from = "2023-01-06";
        QVERIFY(planReport(f.db(), f.ctx.session(), c, ReportKind::Detail));
        QCOMPARE(f.db().firstValue("select count(*) from " + table).toInt(), 0);
        c = {};
        c.planner = "kolva";
        c.category = "大材";
        c.numbersText = "'JH230105002'";
        QVERIFY(planReport(f.db(), f.ctx.session(), c, ReportKind::Detail));
        QCOMPARE(f.db().firstValue("select count(*) from " + table).toInt(), 2);
    }
};

QTEST_MAIN(TstPlanQueries)
#include "tst_plan_queries.moc"
