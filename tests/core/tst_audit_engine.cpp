// Audit lists, decisions and withdrawals of the document kit, on a kind of
// the test's own and on material budgets (audit in the side table).
#include "audit_test_kind.h"
#include "db/transaction.h"
#include "documents/audit_engine.h"
#include "support/test_db.h"

#include <QtTest>

#include <atomic>
#include <barrier>
#include <thread>

using namespace yq;

namespace {

int count(Db& db, const QString& sql, const Args& args = {})
{
    return db.firstValue(sql, args).toInt();
}

QString value(Db& db, const QString& sql, const Args& args = {})
{
    return db.firstValue(sql, args).toString();
}

// Records the hook calls of the test kind.
struct HookLog {
    int decisions = 0;
    int effective = 0;
    QList<bool> withdrawn;
    bool failDecision = false;
    QString refuseWithdrawal;
};

void registerHooks(HookLog& log)
{
    AuditRules rules;
    rules.onDecision = [&log](Db&, const DocRef&, const AuditDecision&) {
        ++log.decisions;
        return !log.failDecision;
    };
    rules.onEffective = [&log](Db& db, const DocRef& ref) {
        ++log.effective;
        // A posting read from the stored rows, so a rollback takes it back.
        return db.exec("insert into 资金流水表 (单据编号, 贷方金额) values (?, 1)", {ref.key}) == 1;
    };
    rules.onWithdrawn = [&log](Db& db, const DocRef& ref, bool wasInForce) {
        log.withdrawn << wasInForce;
        return db.exec("delete from 资金流水表 where 单据编号 = ?", {ref.key}) >= 0;
    };
    rules.mayWithdraw = [&log](Db&, const DocRef&, int) { return log.refuseWithdrawal; };
    registerAuditRules(test::kTestKindIndex, rules);
}

} // namespace

class TstAuditEngine : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { unregisterAuditRules(test::kTestKindIndex); }

    // What one decision writes, by depth, level and decision.
    void decisionByDepthLevelAndState_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("decision");
        QTest::addColumn<int>("state");      // 状态 after
        QTest::addColumn<bool>("effective"); // onEffective ran
        QTest::newRow("depth 1, level 1 approves: in force") << 1 << 1 << "通过" << 1 << true;
        QTest::newRow("depth 3, level 2 approves: waits") << 3 << 2 << "通过" << 0 << false;
        QTest::newRow("depth 6, level 6 approves: in force") << 6 << 6 << "通过" << 1 << true;
        QTest::newRow("depth 4, level 3 rejects") << 4 << 3 << "未通过" << 0 << false;
        QTest::newRow("depth 1, level 1 rejects") << 1 << 1 << "未通过" << 0 << false;
    }
    void decisionByDepthLevelAndState()
    {
        QFETCH(int, depth);
        QFETCH(int, level);
        QFETCH(QString, decision);
        QFETCH(int, state);
        QFETCH(bool, effective);
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        Db& db = t.db();
        QVERIFY(test::makeTestTable(db));
        QVERIFY(test::addTestDoc(db, "CS1", depth, level - 1));
        HookLog log;
        registerHooks(log);
        const AuditKind kind = test::testKind();
        const Session s = test::sessionOf("王五");
        AuditEngine engine(db, s);
        QCOMPARE(engine.pending(kind, level).size(), 1);

        const AuditResult r =
            engine.decide(kind, "CS1", {}, level, decision, " 同意 ", "2023-02-01", engine.fingerprint(kind, "CS1"));
        QVERIFY2(r.ok(), qPrintable(r.message));
        QCOMPARE(r.cameIntoForce, effective);
        const QString n = level == 1 ? QString() : QString::number(level);
        // Both lines carry the decision.
        QCOMPARE(count(db, "select count(*) from 测试单据表 where 审核状态" + n + " = ? and 审核人" + n +
                               " = '王五' and 审核日期" + n + " = '2023-02-01' and 审核意见" + n + " = '同意' and 状态 = ?",
                       {decision, state}),
                 2);
        if (decision == "未通过")
            for (int j = 1; j < level; ++j) {
                const QString m = j == 1 ? QString() : QString::number(j);
                QCOMPARE(value(db, "select 审核状态" + m + " from 测试单据表"), QString("未通过"));
                QCOMPARE(value(db, "select 审核人" + m + " from 测试单据表"), QString("李四"));
            }
        QCOMPARE(log.decisions, 1);
        QCOMPARE(log.effective, effective ? 1 : 0);
        QCOMPARE(count(db, "select count(*) from 审核日志表 where 编号 = 'CS1' and 标识 = 'CS' and 审核状态 = ? and "
                           "审核人 = '王五' and 审核级别 = ? and 工地名称 = '一号工地' and 审核意见 = '同意'",
                       {decision, level}),
                 1);
        QVERIFY(value(db, "select 审核日期 from 审核日志表").size() == 19);
        QVERIFY(engine.pending(kind, level).isEmpty());
        QCOMPARE(engine.decided(kind, level).size(), decision == "通过" ? 1 : 0);
        QCOMPARE(engine.rejected(kind).isEmpty(), true); // 王五 is not the maker
        QCOMPARE(AuditEngine(db, test::sessionOf("张三")).rejected(kind).size(), decision == "未通过" ? 1 : 0);
    }

    // A level above the depth, a decided level, a gone document: nothing written.
    void refusedDecisionsWriteNothing()
    {
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        Db& db = t.db();
        QVERIFY(test::makeTestTable(db));
        QVERIFY(test::addTestDoc(db, "CS1", 2, 1));
        const AuditKind kind = test::testKind();
        AuditEngine engine(db, test::sessionOf("王五"));
        QCOMPARE(engine.decide(kind, "CS1", {}, 3, "通过", "", "2023-02-01", {}).outcome, AuditOutcome::Changed);
        QCOMPARE(engine.decide(kind, "CS1", {}, 1, "通过", "", "2023-02-01", {}).outcome,
                 AuditOutcome::AlreadyDecided);
        QCOMPARE(engine.decide(kind, "CS9", {}, 1, "通过", "", "2023-02-01", {}).outcome, AuditOutcome::Changed);
        QCOMPARE(engine.decide(kind, "CS1", {}, 2, "同意", "", "2023-02-01", {}).outcome, AuditOutcome::Refused);
        QCOMPARE(count(db, "select count(*) from 审核日志表"), 0);
        QCOMPARE(count(db, "select count(*) from 测试单据表 where 审核状态2 = '未审核'"), 2);
    }

    // The maker saved again after the auditor was shown the document: the
    // fingerprint stops an approval of content he has not seen.
    void changeSinceShownIsRefused()
    {
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        Db& db = t.db();
        QVERIFY(test::makeTestTable(db));
        QVERIFY(test::addTestDoc(db, "CS1", 2));
        const AuditKind kind = test::testKind();
        AuditEngine engine(db, test::sessionOf("王五"));
        const QByteArray shown = engine.fingerprint(kind, "CS1");
        QCOMPARE(db.exec("update 测试单据表 set 金额 = 99 where 行号 = 2"), 1);
        const AuditResult r = engine.decide(kind, "CS1", {}, 1, "通过", "", "2023-02-01", shown);
        QCOMPARE(r.outcome, AuditOutcome::Changed);
        QCOMPARE(r.message, QString("该记录已被他人修改或删除，请刷新后再操作！"));
        QCOMPARE(count(db, "select count(*) from 测试单据表 where 审核状态 = '通过'"), 0);
    }

    // A failing hook or log insert takes the whole decision back.
    void failuresRollEverythingBack_data()
    {
        QTest::addColumn<bool>("failHook");
        QTest::newRow("hook fails") << true;
        QTest::newRow("log insert fails") << false;
    }
    void failuresRollEverythingBack()
    {
        QFETCH(bool, failHook);
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        Db& db = t.db();
        QVERIFY(test::makeTestTable(db));
        QVERIFY(test::addTestDoc(db, "CS1", 1));
        HookLog log;
        log.failDecision = failHook;
        registerHooks(log);
        if (!failHook)
            QVERIFY(db.exec("alter table 审核日志表 rename to 审核日志表旧") >= 0);
        const AuditKind kind = test::testKind();
        AuditEngine engine(db, test::sessionOf("王五"));
        const AuditResult r = engine.decide(kind, "CS1", {}, 1, "通过", "", "2023-02-01", {});
        QCOMPARE(r.outcome, AuditOutcome::Failed);
        QCOMPARE(r.message, QString("操作数据库失败或网络中断,请稍后再试！"));
        QCOMPARE(count(db, "select count(*) from 测试单据表 where 审核状态 = '未审核' and 状态 = 0"), 2);
        QCOMPARE(count(db, "select count(*) from 资金流水表"), 0);
        if (!failHook)
            QVERIFY(db.exec("alter table 审核日志表旧 rename to 审核日志表") >= 0);
        QCOMPARE(count(db, "select count(*) from 审核日志表"), 0);
    }

    // Two auditors decide one level at the same moment: one wins, the other
    // is told, one log row.
    void twoAuditorsOneLevel()
    {
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        QVERIFY(test::makeTestTable(t.db()));
        const AuditKind kind = test::testKind();
        constexpr int kRounds = 5;
        for (int i = 0; i < kRounds; ++i)
            QVERIFY(test::addTestDoc(t.db(), QString("CS%1").arg(i), 2));
        const ConnSpec spec = t.spec();
        std::atomic<int> done{0}, already{0}, other{0};
        std::barrier sync(2);
        auto auditor = [&](const QString& name) {
            auto db = openDb(spec);
            const Session s = test::sessionOf(name);
            AuditEngine engine(*db, s);
            QList<QByteArray> shown;
            for (int i = 0; i < kRounds; ++i)
                shown << engine.fingerprint(kind, QString("CS%1").arg(i));
            for (int i = 0; i < kRounds; ++i) {
                sync.arrive_and_wait();
                const AuditResult r =
                    engine.decide(kind, QString("CS%1").arg(i), {}, 1, "通过", name, "2023-02-01", shown[i]);
                (r.ok() ? done : r.outcome == AuditOutcome::AlreadyDecided ? already : other)++;
            }
        };
        std::thread a(auditor, "甲"), b(auditor, "乙");
        a.join();
        b.join();
        QCOMPARE(done.load(), kRounds);
        QCOMPARE(already.load(), kRounds);
        QCOMPARE(other.load(), 0);
        QCOMPARE(count(t.db(), "select count(*) from 审核日志表"), kRounds);
        // Each document carries one auditor on both its lines.
        QCOMPARE(count(t.db(), "select count(distinct 编号 || 审核人) from 测试单据表"), kRounds);
    }

    void withdrawalGuards_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<int>("passed");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("settled");
        QTest::addColumn<QString>("refusal"); // empty: withdrawn
        QTest::newRow("own approval") << 2 << 1 << 1 << "李四" << false << "";
        QTest::newRow("kolva withdraws another's") << 2 << 1 << 1 << "kolva" << false << "";
        QTest::newRow("not the auditor") << 2 << 1 << 1 << "王五" << false
                                         << "该记录已被他人修改或删除，请刷新后再操作！";
        QTest::newRow("next level passed") << 3 << 2 << 1 << "李四" << false << "二级已过";
        QTest::newRow("next level passed, shallow") << 3 << 3 << 2 << "李四" << false << "三级已过(浅)";
        QTest::newRow("next level passed, deep") << 5 << 3 << 2 << "李四" << false << "三级已过(深)";
        QTest::newRow("already withdrawn") << 2 << 0 << 1 << "李四" << false
                                           << "该记录已被他人修改或删除，请刷新后再操作！";
        QTest::newRow("settled") << 1 << 1 << 1 << "李四" << true << "该单据已经结算过，无法删除！";
        QTest::newRow("last level, in force") << 2 << 2 << 2 << "李四" << false << "";
    }
    void withdrawalGuards()
    {
        QFETCH(int, depth);
        QFETCH(int, passed);
        QFETCH(int, level);
        QFETCH(QString, user);
        QFETCH(bool, settled);
        QFETCH(QString, refusal);
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        Db& db = t.db();
        QVERIFY(test::makeTestTable(db));
        QVERIFY(test::addTestDoc(db, "CS1", depth, passed));
        if (settled)
            QVERIFY(db.exec("update 测试单据表 set 结算标志 = 1 where 行号 = 2") == 1);
        HookLog log;
        registerHooks(log);
        const AuditKind kind = test::testKind();
        AuditEngine engine(db, test::sessionOf(user));
        const AuditResult r = engine.withdraw(kind, "CS1", {}, level, "撤回");
        QCOMPARE(r.message, refusal);
        if (!refusal.isEmpty()) {
            QVERIFY(!r.ok());
            QVERIFY(log.withdrawn.isEmpty());
            QCOMPARE(count(db, "select count(*) from 审核日志表"), 0);
            return;
        }
        QVERIFY(r.ok());
        QCOMPARE(log.withdrawn, QList<bool>{passed == depth});
        for (int j = 1; j <= level; ++j) {
            const QString n = j == 1 ? QString() : QString::number(j);
            QCOMPARE(count(db, "select count(*) from 测试单据表 where 审核状态" + n + " = '未审核' and 审核人" + n +
                                   " = '' and 审核日期" + n + " = '' and 状态 = 0"),
                     2);
        }
        QCOMPARE(count(db, "select count(*) from 审核日志表 where 审核状态 = '反审核' and 审核人 = ? and 审核级别 = ? "
                           "and 审核意见 = '撤回'",
                       {user, level}),
                 1);
        QCOMPARE(engine.pending(kind, 1).size(), 1);
    }

    void kindRefusalOfAWithdrawal()
    {
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        Db& db = t.db();
        QVERIFY(test::makeTestTable(db));
        QVERIFY(test::addTestDoc(db, "CS1", 1, 1));
        HookLog log;
        log.refuseWithdrawal = "已被节材确认";
        registerHooks(log);
        AuditEngine engine(db, test::sessionOf("李四"));
        QCOMPARE(engine.withdraw(test::testKind(), "CS1", {}, 1, "").message, QString("已被节材确认"));
        QCOMPARE(count(db, "select count(*) from 测试单据表 where 审核状态 = '通过'"), 2);
    }

    // Lists: one row per document, the level rule, the user's sites, the
    // super-user's decided list over all sites, search and the latest 100.
    void lists()
    {
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        Db& db = t.db();
        QVERIFY(test::makeTestTable(db));
        QVERIFY(test::addTestDoc(db, "CS1", 2, 0));
        QVERIFY(test::addTestDoc(db, "CS2", 2, 1));
        QVERIFY(test::addTestDoc(db, "CS3", 0, 0));            // in force at save: in no list
        QVERIFY(test::addTestDoc(db, "CS4", 2, 1, "二号工地")); // another site
        QVERIFY(test::addTestDoc(db, "XY5", 1, 1, "一号工地", "2023-03-01"));
        const AuditKind kind = test::testKind();
        AuditEngine user(db, test::sessionOf("王五"));
        auto keys = [](const QList<AuditListRow>& rows) {
            QStringList k;
            for (const AuditListRow& r : rows)
                k << r.key;
            k.sort();
            return k;
        };
        QCOMPARE(keys(user.pending(kind, 1)), QStringList{"CS1"});
        QCOMPARE(keys(user.pending(kind, 2)), QStringList{"CS2"});
        QCOMPARE(keys(user.decided(kind, 1)), (QStringList{"CS2", "XY5"}));
        QCOMPARE(user.decided(kind, 1).first().key, QString("XY5")); // latest first
        QCOMPARE(keys(user.decided(kind, 1, {" cs "})), QStringList{"CS2"});
        QCOMPARE(keys(user.decided(kind, 1, {"一号"})), (QStringList{"CS2", "XY5"}));
        AuditEngine super(db, test::sessionOf("kolva"));
        QCOMPARE(keys(super.decided(kind, 1)), (QStringList{"CS2", "CS4", "XY5"}));
        QCOMPARE(keys(super.pending(kind, 2)), QStringList{"CS2"});

        // 150 documents of 10 lines: the latest 100, each once, across pages.
        {
            Transaction tx(db);
            for (int i = 0; i < 150; ++i)
                QVERIFY(test::addTestDoc(db, QString("M%1").arg(i, 3, 10, QChar('0')), 1, 1, "一号工地",
                                         QDate(2024, 1, 1).addDays(i / 3).toString("yyyy-MM-dd"), "张三", 10));
            QVERIFY(tx.commit());
        }
        const QList<AuditListRow> latest = user.decided(kind, 1);
        QCOMPARE(latest.size(), 100);
        QSet<QString> distinct;
        for (const AuditListRow& r : latest)
            distinct.insert(r.key);
        QCOMPARE(distinct.size(), 100);
        QCOMPARE(latest.first().key, QString("M149"));
        QCOMPARE(latest.last().key, QString("M050"));
        QCOMPARE(user.decided(kind, 1, {"M"}).size(), 150);
    }

    // Budgets keep their audit in 采购计划审核表.
    void sideTableKind()
    {
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        Db& db = t.db();
        const AuditKind& budget = *auditKindByTag("YS");
        QVERIFY(budget.isSideTable());
        for (int line = 1; line <= 2; ++line)
            QCOMPARE(db.exec("insert into 材料预算表 (编号, 工地名称, 日期, 预算人, 序号, 品名) values "
                             "('YS230105001', '一号工地', '2023-01-05', '张三', ?, '钢管')",
                             {line}),
                     1);
        QCOMPARE(db.exec("insert into 采购计划审核表 (计划编号, 审核状态, 审核状态2, 审核状态3, 审核状态4, 审核状态5, "
                         "审核状态6, 状态, 级别) values ('YS230105001', '未审核', '未审核', '未审核', '未审核', '未审核', "
                         "'未审核', 0, 2)"),
                 1);
        AuditEngine engine(db, test::sessionOf("王五"));
        QCOMPARE(engine.pending(budget, 1).size(), 1);
        QVERIFY(engine.decide(budget, "YS230105001", {}, 1, "通过", "", "2023-02-01", {}).ok());
        const AuditResult last = engine.decide(budget, "YS230105001", {}, 2, "通过", "", "2023-02-02",
                                               engine.fingerprint(budget, "YS230105001"));
        QVERIFY(last.ok() && last.cameIntoForce);
        QCOMPARE(count(db, "select 状态 from 采购计划审核表 where 计划编号 = 'YS230105001'"), 1);
        QCOMPARE(count(db, "select count(*) from 审核日志表 where 标识 = 'YS'"), 2);
        QCOMPARE(engine.trail(budget, "YS230105001").levels[1].date, QString("2023-02-02"));
        QCOMPARE(engine.decided(budget, 2).size(), 1);
        const AuditResult refused = AuditEngine(db, test::sessionOf("王五")).withdraw(budget, "YS230105001", {}, 1, "");
        QCOMPARE(refused.message, QString("该计划二级级审核已经通过，无法反审核一级！"));
    }
};

QTEST_GUILESS_MAIN(TstAuditEngine)
#include "tst_audit_engine.moc"
