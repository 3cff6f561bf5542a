// Plans saved and deleted on the document kit: the audit row by depth, the
// number taken again at save, the edit lock and fingerprint checked inside
// the transaction, refusals while material was received against a plan,
// and the budget remainder held at save.
#include "planning/plans/plan_budget.h"
#include "planning/plans/plan_store.h"
#include "plan_fixture.h"
#include "support/app_fixture.h"

#include <QtTest>

using namespace yq;
using namespace yq::plans;
using namespace yq::test;

namespace {

int count(Db& db, const QString& sql, const Args& args = {})
{
    return db.firstValue(sql, args).toInt();
}

Session userSession(const Session& base, const QString& name)
{
    Session s = base;
    s.curUserName = name;
    s.sites = SiteScope({"一号工地"});
    return s;
}

} // namespace

class TstPlanStore : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { registerPlanRules(); }

    void saveByDepth_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<int>("state");
        QTest::newRow("no audit") << 0 << 1;
        QTest::newRow("two levels") << 2 << 0;
    }

    // The audit row, the lines in 序号 order with the header on each, and
    // the number taken again at save when another plan took the shown one.
    void saveByDepth()
    {
        QFETCH(int, depth);
        QFETCH(int, state);
        AppFixture f;
        YQ_REQUIRE_DB(f);
        addSite(f.db(), "一号工地", 0, depth);
        AuditEngine e(f.db(), f.ctx.session());
        const QString first = saveNewPlan(e, {planLine("钢管", 10)});
        QCOMPARE(first, QStringLiteral("JH230105001"));
        // The window still shows 001: the save numbers the plan 002.
        PlanHeader h = planHeader();
        h.priceLocked = true;
        h.rental = true;
        const QString second = saveNewPlan(e, {planLine("钢管", 10), planLine("扣件", 5, 0.5)}, h);
        QCOMPARE(second, QStringLiteral("JH230105002"));
        QCOMPARE(count(f.db(), "select count(*) from 采购计划审核表 where 计划编号 = ?", {second}), 1);
        QCOMPARE(count(f.db(), "select 状态 from 采购计划审核表 where 计划编号 = ?", {second}), state);
        QCOMPARE(count(f.db(), "select 级别 from 采购计划审核表 where 计划编号 = ?", {second}), depth);
        QCOMPARE(f.db().firstValue("select 审核状态6 from 采购计划审核表 where 计划编号 = ?", {second}).toString(),
                 QStringLiteral("未审核"));
        const auto plan = loadPlan(f.db(), second, LineOrder::Stored);
        QVERIFY(plan);
        QCOMPARE(plan->lines.size(), 2);
        QCOMPARE(plan->lines[1].no, 2);
        QCOMPARE(plan->lines[1].amount, 2.5);
        QVERIFY(plan->header.priceLocked && plan->header.rental && !plan->header.priceHidden);
        QCOMPARE(count(f.db(), "select count(*) from 采购计划表 where 编号 = ? and 计划人 = 'kolva' and 日期 = '2023-01-05'",
                       {second}),
                 2);
    }

    // An edited plan starts its audit over; a rejected one reopens to its maker.
    void editRestartsAudit()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        addSite(f.db(), "一号工地", 0, 2);
        AuditEngine e(f.db(), f.ctx.session());
        const QString number = saveNewPlan(e, {planLine("钢管", 10)});
        QCOMPARE(f.db().exec("update 采购计划审核表 set 审核状态 = '未通过', 审核人 = '李四' where 计划编号 = ?", {number}), 1);
        PlanSave s;
        s.isNew = false;
        s.header = planHeader();
        s.header.number = number;
        s.lines = {planLine("钢管", 12), planLine("扣件", 3)};
        s.loadedFingerprint = e.fingerprint(planKind(), number);
        const DocumentOutcome o = savePlan(e, s);
        QVERIFY2(o.ok(), qPrintable(o.message));
        QCOMPARE(o.key, number);
        QCOMPARE(count(f.db(), "select count(*) from 采购计划审核表 where 计划编号 = ?", {number}), 1);
        QCOMPARE(f.db().firstValue("select 审核状态 from 采购计划审核表 where 计划编号 = ?", {number}).toString(),
                 QStringLiteral("未审核"));
        QCOMPARE(count(f.db(), "select count(*) from 采购计划表 where 编号 = ?", {number}), 2);
    }

    // Another copy approves level 1 between load and save: the save is
    // refused and the approval stays.
    void approvalBetweenLoadAndSave()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        addSite(f.db(), "一号工地", 0, 2);
        AuditEngine e(f.db(), f.ctx.session());
        const QString number = saveNewPlan(e, {planLine("钢管", 10)});
        const QByteArray loaded = e.fingerprint(planKind(), number);

        std::unique_ptr<Db> other = f.t.connect();
        QVERIFY(other);
        AuditEngine auditor(*other, userSession(f.ctx.session(), "李四"));
        QVERIFY(auditor.decide(*planKind().audit, number, std::nullopt, 1, "通过", "", "2023-01-06", {}).ok());

        PlanSave s;
        s.isNew = false;
        s.header = planHeader();
        s.header.number = number;
        s.lines = {planLine("钢管", 99)};
        s.loadedFingerprint = loaded;
        const DocumentOutcome o = savePlan(e, s);
        QVERIFY(!o.ok());
        QVERIFY(!o.message.isEmpty());
        QCOMPARE(f.db().firstValue("select 审核状态 from 采购计划审核表 where 计划编号 = ?", {number}).toString(),
                 QStringLiteral("通过"));
        QCOMPARE(f.db().firstValue("select 数量 from 采购计划表 where 编号 = ?", {number}).toDouble(), 10.0);
        // Nor may he delete it.
        QVERIFY(!deletePlan(e, number, e.fingerprint(planKind(), number)).ok());
    }

    // Another user may neither change nor delete the plan.
    void otherUserLocked()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        addSite(f.db(), "一号工地");
        AuditEngine e(f.db(), f.ctx.session());
        const QString number = saveNewPlan(e, {planLine("钢管", 10)}, planHeader("一号工地", "张三"));
        AuditEngine other(f.db(), userSession(f.ctx.session(), "王五"));
        const DocumentOutcome o = deletePlan(other, number, {});
        QVERIFY(!o.ok());
        QCOMPARE(o.message, doc_msg::kNotMaker);
        QCOMPARE(count(f.db(), "select count(*) from 采购计划表 where 编号 = ?", {number}), 1);
    }

    void deleteRefused_data()
    {
        QTest::addColumn<QString>("table");
        QTest::newRow("receipt") << "材料入库表";
        QTest::newRow("direct delivery") << "大材直进直出表";
        QTest::newRow("rental") << "租赁明细表";
    }

    void deleteRefused()
    {
        QFETCH(QString, table);
        AppFixture f;
        YQ_REQUIRE_DB(f);
        addSite(f.db(), "一号工地");
        AuditEngine e(f.db(), f.ctx.session());
        const QString number = saveNewPlan(e, {planLine("钢管", 10)});
        QCOMPARE(f.db().exec(QStringLiteral("insert into %1 (编号, 工地名称, 计划编号, 品名, 规格) values "
                                            "('X230105001', '一号工地', ?, '钢管', '48')")
                                 .arg(table),
                             {number}),
                 1);
        const DocumentOutcome o = deletePlan(e, number, e.fingerprint(planKind(), number));
        QVERIFY(!o.ok());
        QCOMPARE(o.message, kPlanReceivedRefusal);
        QCOMPARE(count(f.db(), "select count(*) from 采购计划表 where 编号 = ?", {number}), 1);
        QCOMPARE(count(f.db(), "select count(*) from 采购计划审核表 where 计划编号 = ?", {number}), 1);
    }

    void deleteRemovesEverything()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        addSite(f.db(), "一号工地");
        AuditEngine e(f.db(), f.ctx.session());
        const QString number = saveNewPlan(e, {planLine("钢管", 10), planLine("扣件", 1)});
        QCOMPARE(f.db().exec("insert into 附件表 (ID, 文件名称, 文件扩展名) values (?, 'a', '.txt')", {number}), 1);
        QCOMPARE(f.db().exec("insert into 审核日志表 (编号, 标识, 审核状态) values (?, 'JH', '通过')", {number}), 1);
        QVERIFY(deletePlan(e, number, e.fingerprint(planKind(), number)).ok());
        for (const char* sql : {"select count(*) from 采购计划表 where 编号 = ?",
                                "select count(*) from 采购计划审核表 where 计划编号 = ?",
                                "select count(*) from 附件表 where ID = ?", "select count(*) from 审核日志表 where 编号 = ?"})
            QCOMPARE(count(f.db(), sql, {number}), 0);
    }

    // A line whose material was received against the plan stays: the save
    // that drops it is refused and the plan is unchanged.
    void receivedLineKept()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        addSite(f.db(), "一号工地");
        AuditEngine e(f.db(), f.ctx.session());
        const QString number = saveNewPlan(e, {planLine("钢管", 10), planLine("扣件", 1)});
        addReceipt(f.db(), "材料入库表", number, "一号工地", "扣件", 1, 2);
        PlanSave s;
        s.isNew = false;
        s.header = planHeader();
        s.header.number = number;
        s.lines = {planLine("钢管", 10)};
        s.loadedFingerprint = e.fingerprint(planKind(), number);
        const DocumentOutcome o = savePlan(e, s);
        QCOMPARE(o.message, kLineReceivedRefusal);
        QCOMPARE(count(f.db(), "select count(*) from 采购计划表 where 编号 = ?", {number}), 2);
        s.lines = {planLine("钢管", 8), planLine("扣件", 2)};
        QVERIFY(savePlan(e, s).ok());
    }

    // R = Σ预算 − Σ计划 of the site's material; only modes 1 and 2, only
    // controlled materials; an edited plan's own quantities do not count.
    void budgetRule_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("control");
        QTest::addColumn<double>("otherPlans");
        QTest::addColumn<double>("qty");
        QTest::addColumn<bool>("ownPlan");
        QTest::addColumn<QString>("message"); // empty: passes
        const QString over = "第1行的品名为：钢管规格为：48的材料超预算余量，余量为：%1";
        QTest::newRow("equal passes") << 1 << "是" << 40.0 << 60.0 << false << QString();
        QTest::newRow("over, warn") << 1 << "是" << 40.0 << 61.0 << false << over.arg(60);
        QTest::newRow("over, block") << 2 << "是" << 40.0 << 61.0 << false << over.arg(60);
        QTest::newRow("negative remainder") << 2 << "是" << 120.0 << 0.5 << false << over.arg(-20);
        QTest::newRow("not controlled") << 2 << "否" << 40.0 << 500.0 << false << QString();
        QTest::newRow("receipt modes") << 4 << "是" << 40.0 << 500.0 << false << QString();
        QTest::newRow("no control") << 0 << "是" << 40.0 << 500.0 << false << QString();
        QTest::newRow("own plan left out") << 2 << "是" << 40.0 << 100.0 << true << QString();
    }

    void budgetRule()
    {
        QFETCH(int, mode);
        QFETCH(QString, control);
        QFETCH(double, otherPlans);
        QFETCH(double, qty);
        QFETCH(bool, ownPlan);
        QFETCH(QString, message);
        AppFixture f;
        YQ_REQUIRE_DB(f);
        addSite(f.db(), "一号工地", mode);
        addBudget(f.db(), "一号工地", "钢管", 100, control);
        AuditEngine e(f.db(), f.ctx.session());
        // Other plans of the site, saved without control.
        QCOMPARE(f.db().exec("update 工地名称 set 材料控制流程 = 0"), 1);
        const QString other = saveNewPlan(e, {planLine("钢管", otherPlans)});
        QCOMPARE(f.db().exec("update 工地名称 set 材料控制流程 = ?", {mode}), 1);
        const BudgetRefusal r =
            budgetCheck(f.db(), controlMode(f.db(), "一号工地"), "一号工地", {planLine("钢管", qty)}, ownPlan ? other : "");
        QCOMPARE(r.message, message);
    }

    // Mode 2: two copies each pass the check before saving; the save holds
    // the line again under the site's lock, so only the first one passes.
    void modeTwoHeldAtSave()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        addSite(f.db(), "一号工地", 2);
        addBudget(f.db(), "一号工地", "钢管", 100);
        std::unique_ptr<Db> other = f.t.connect();
        QVERIFY(other);
        AuditEngine a(f.db(), f.ctx.session());
        AuditEngine b(*other, f.ctx.session());
        const QList<PlanLine> lines{planLine("钢管", 60)};
        QCOMPARE(budgetCheck(f.db(), 2, "一号工地", lines).row, 0);
        QCOMPARE(budgetCheck(*other, 2, "一号工地", lines).row, 0);
        QVERIFY(!saveNewPlan(a, lines).isEmpty());
        PlanSave s;
        s.header = planHeader();
        s.lines = lines;
        s.today = QDate(2023, 1, 5);
        const DocumentOutcome o = savePlan(b, s);
        QVERIFY(!o.ok());
        QCOMPARE(o.message, QStringLiteral("第1行的品名为：钢管规格为：48的材料超预算余量，余量为：40"));
        QCOMPARE(count(f.db(), "select count(*) from 采购计划表"), 1);
    }
};

QTEST_MAIN(TstPlanStore)
#include "tst_plan_store.moc"
