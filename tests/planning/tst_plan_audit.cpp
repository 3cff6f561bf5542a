// The plan audit: the auditor's lines written back by the decision at the
// site's plan-change level (approval or rejection), rolled back whole when
// the rewrite fails, refused after a planner's re-save; withdrawals per level.
#include "documents/audit_kinds.h"
#include "planning/plans/plan_store.h"
#include "plan_fixture.h"
#include "support/app_fixture.h"

#include <QtTest>

using namespace yq;
using namespace yq::plans;
using namespace yq::test;

namespace {

const AuditKind& kind()
{
    return *planKind().audit;
}

QString state(Db& db, const QString& number, int level)
{
    return db.firstValue(QStringLiteral("select %1 from 采购计划审核表 where 计划编号 = ?")
                             .arg(levelColumn(QStringLiteral("审核状态"), level)),
                         {number})
        .toString();
}

int count(Db& db, const QString& sql, const Args& args = {})
{
    return db.firstValue(sql, args).toInt();
}

// Inserting a line named "坏" fails.
void refuseBadLines(Db& db)
{
    if (TestDb::onPostgres()) {
        QVERIFY(db.exec("create function plan_fail() returns trigger as $$ begin if new.品名 = '坏' then raise exception "
                        "'refused'; end if; return new; end $$ language plpgsql") >= 0);
        QVERIFY(db.exec("create trigger plan_fail before insert on 采购计划表 for each row execute function plan_fail()") >= 0);
    } else {
        QVERIFY(db.exec("create trigger plan_fail before insert on 采购计划表 when new.品名 = '坏' begin select "
                        "raise(abort, 'refused'); end") >= 0);
    }
}

} // namespace

class TstPlanAudit : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { registerPlanRules(); }
    void cleanup() { clearPendingRewrite(); }

    void rewrite_data()
    {
        QTest::addColumn<int>("editLevel");
        QTest::addColumn<QString>("decision");
        QTest::addColumn<bool>("rewritten");
        QTest::newRow("approved at the edit level") << 1 << "通过" << true;
        QTest::newRow("rejected at the edit level") << 1 << "未通过" << true;
        QTest::newRow("another level") << 2 << "通过" << false;
        QTest::newRow("no edit level") << 0 << "通过" << false;
    }

    void rewrite()
    {
        QFETCH(int, editLevel);
        QFETCH(QString, decision);
        QFETCH(bool, rewritten);
        AppFixture f;
        YQ_REQUIRE_DB(f);
        addSite(f.db(), "一号工地", 0, 2, editLevel);
        AuditEngine e(f.db(), f.ctx.session());
        const QString number = saveNewPlan(e, {planLine("钢管", 10, 2), planLine("扣件", 4, 1)});
        const QByteArray shown = e.fingerprint(kind(), number);

        auto plan = loadPlan(f.db(), number, LineOrder::Stored);
        QVERIFY(plan);
        plan->lines[0].price = 2.5;
        plan->lines[0].amount = 25;
        plan->header.date = "2023-01-05";
        setPendingRewrite(number, plan->header, plan->lines);
        QVERIFY(e.decide(kind(), number, std::nullopt, 1, decision, "改价", "2023-01-06", shown).ok());
        QCOMPARE(state(f.db(), number, 1), decision);
        QCOMPARE(f.db().firstValue("select 计划单价 from 采购计划表 where 编号 = ? and 品名 = '钢管'", {number}).toDouble(),
                 rewritten ? 2.5 : 2.0);
        QCOMPARE(count(f.db(), "select count(*) from 采购计划表 where 编号 = ?", {number}), 2);
        QCOMPARE(count(f.db(), "select count(*) from 审核日志表 where 编号 = ? and 标识 = 'JH'", {number}), 1);
    }

    // A failed rewrite takes the decision and its log row back with it.
    void failedRewriteRollsBack()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        addSite(f.db(), "一号工地", 0, 1, 1);
        AuditEngine e(f.db(), f.ctx.session());
        const QString number = saveNewPlan(e, {planLine("钢管", 10)});
        refuseBadLines(f.db());
        auto plan = loadPlan(f.db(), number, LineOrder::Stored);
        plan->lines[0].name = "坏";
        setPendingRewrite(number, plan->header, plan->lines);
        const AuditResult r = e.decide(kind(), number, std::nullopt, 1, "通过", "", "2023-01-06", {});
        QVERIFY(!r.ok());
        QCOMPARE(r.message, kRewriteFailed);
        QCOMPARE(state(f.db(), number, 1), QStringLiteral("未审核"));
        QCOMPARE(count(f.db(), "select 状态 from 采购计划审核表 where 计划编号 = ?", {number}), 0);
        QCOMPARE(count(f.db(), "select count(*) from 审核日志表 where 编号 = ?", {number}), 0);
        QCOMPARE(f.db().firstValue("select 品名 from 采购计划表 where 编号 = ?", {number}).toString(),
                 QStringLiteral("钢管"));
    }

    // The planner saves again between the auditor's click and his decision:
    // the stale grid never overwrites the new lines.
    void resaveBetweenClickAndDecision()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        addSite(f.db(), "一号工地", 0, 1, 1);
        AuditEngine e(f.db(), f.ctx.session());
        const QString number = saveNewPlan(e, {planLine("钢管", 10)});
        const QByteArray shown = e.fingerprint(kind(), number);
        const auto stale = loadPlan(f.db(), number, LineOrder::Stored);

        PlanSave s;
        s.isNew = false;
        s.header = planHeader();
        s.header.number = number;
        s.lines = {planLine("钢管", 20)};
        s.loadedFingerprint = e.fingerprint(planKind(), number);
        QVERIFY(savePlan(e, s).ok());

        setPendingRewrite(number, stale->header, stale->lines);
        const AuditResult r = e.decide(kind(), number, std::nullopt, 1, "通过", "", "2023-01-06", shown);
        QVERIFY(!r.ok());
        QCOMPARE(r.message, doc_msg::kChanged);
        QCOMPARE(f.db().firstValue("select 数量 from 采购计划表 where 编号 = ?", {number}).toDouble(), 20.0);
        QCOMPARE(state(f.db(), number, 1), QStringLiteral("未审核"));
    }

    void withdraw_data()
    {
        QTest::addColumn<int>("passed"); // levels passed of a plan of depth 3
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("level 1, level 2 passed") << 2 << 1 << "该计划二级审核已经通过，无法反审核一级！";
        QTest::newRow("level 2, level 3 passed") << 3 << 2 << "该计划三级审核已经通过，无法反审核二级！";
        QTest::newRow("level 2") << 2 << 2 << QString();
        QTest::newRow("level 3, the last") << 3 << 3 << QString();
    }

    void withdraw()
    {
        QFETCH(int, passed);
        QFETCH(int, level);
        QFETCH(QString, refusal);
        AppFixture f;
        YQ_REQUIRE_DB(f);
        addSite(f.db(), "一号工地", 0, 3);
        AuditEngine e(f.db(), f.ctx.session());
        const QString number = saveNewPlan(e, {planLine("钢管", 10)});
        for (int k = 1; k <= passed; ++k)
            QVERIFY(e.decide(kind(), number, std::nullopt, k, "通过", "", "2023-01-06", {}).ok());
        const AuditResult r = e.withdraw(kind(), number, std::nullopt, level, "撤回");
        QCOMPARE(r.message, refusal);
        QCOMPARE(r.ok(), refusal.isEmpty());
        if (!r.ok()) {
            QCOMPARE(count(f.db(), "select count(*) from 审核日志表 where 编号 = ?", {number}), passed);
            return;
        }
        for (int k = 1; k <= level; ++k)
            QCOMPARE(state(f.db(), number, k), QStringLiteral("未审核"));
        QCOMPARE(count(f.db(), "select 状态 from 采购计划审核表 where 计划编号 = ?", {number}), 0);
        QCOMPARE(count(f.db(), "select count(*) from 审核日志表 where 编号 = ? and 审核状态 = '反审核' and 标识 = 'JH' and "
                               "审核级别 = ?",
                       {number, level}),
                 1);
    }
};

QTEST_MAIN(TstPlanAudit)
#include "tst_plan_audit.moc"
