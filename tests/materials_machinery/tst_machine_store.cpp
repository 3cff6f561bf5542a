// Rental machinery notes stored by the document kit: rows and funds-flow
// row of a save by depth and payment, edits and deletes, decisions and
// withdrawals with their postings, two running copies, and the site cost
// view the budget warning reads.
#include "documents/audit_engine.h"
#include "machine_fixture.h"
#include "materials/machinery/machine_store.h"
#include "support/test_db.h"

#include <QtTest>

using namespace yq;
using namespace yq::machinery;
using test::count;
using test::kSite;
using test::kToday;

namespace {

MachineLine line(const QString& name, double amount)
{
    MachineLine l;
    l.name = name;
    l.spec = " QTZ ";
    l.unit = "台";
    l.qty = 1;
    l.pricing = "天";
    l.price = amount;
    l.billed = 1;
    l.startDate = "2023-01-01";
    l.endDate = "2023-01-31";
    l.amount = amount;
    return l;
}

MachineNote note(bool paid, const QString& mode = "网银")
{
    MachineNote n;
    n.header = {"", "2023-1-5", kSite, "租赁公司", paid ? kPaid : kUnpaid, mode, "工行", "6222", "李四", "张三",
                "备注", ""};
    n.lines = {line("塔吊", 1000.10), line("吊车", 200.25)};
    return n;
}

DocumentOutcome saveNew(test::AppFixture& f, const MachineNote& n)
{
    AuditEngine e(f.db(), f.ctx.session());
    return SaveMachineNote(e, n, true, {}, kToday);
}

const AuditKind& kind()
{
    return *machineKind().audit;
}

AuditResult decide(Db& db, const Session& s, const QString& key, int level, const QString& decision,
                   const QString& mode = "网银")
{
    AuditEngine e(db, s);
    return e.decide(kind(), key, std::nullopt, level, decision, "意见", "2023-01-06", {},
                    {{"付款方式", mode}, {"银行", "建行"}, {"银行账号", "6227"}});
}

int flowRows(Db& db, const QString& key)
{
    return count(db, "select count(*) from 资金流水表 where 单据编号 = ?", {key});
}

} // namespace

class TstMachineStore : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { machinery::registerMachineRules(); }

    void saveByDepth_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<bool>("paid");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("flows");
        QTest::newRow("depth 0, paid") << 0 << true << 1 << 1;
        QTest::newRow("depth 0, unpaid") << 0 << false << 1 << 0;
        QTest::newRow("depth 2, paid") << 2 << true << 0 << 0;
        QTest::newRow("depth 2, unpaid") << 2 << false << 0 << 0;
    }

    // One row per line in order with the header and audit columns; a paid
    // note in force has one funds-flow row of the stored lines' total.
    void saveByDepth()
    {
        QFETCH(int, depth);
        QFETCH(bool, paid);
        QFETCH(int, state);
        QFETCH(int, flows);
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        test::signInMaker(f);
        test::setDepth(f.db(), "租赁设备", depth);
        const DocumentOutcome o = saveNew(f, note(paid));
        QVERIFY2(o.ok(), qPrintable(o.message));
        QCOMPARE(o.key, QString("SBZL230105001"));
        Db& db = f.db();
        QCOMPARE(count(db, "select count(*) from 设备租赁表 where 编号 = ? and 状态 = ? and 级别 = ? and 日期 = '2023-01-05' "
                           "and 工地名称 = ? and 结算标志 = 0 and 规格 = ' QTZ ' and 合同编号 = ''",
                       {o.key, state, depth, kSite}),
                 2);
        QCOMPARE(db.firstValue("select 设备名称 from 设备租赁表 where 行号 = 2").toString(), QString("吊车"));
        QCOMPARE(count(db, "select count(*) from 设备租赁表 where 审核状态6 = '未审核'"), depth > 0 ? 2 : 0);
        QCOMPARE(flowRows(db, o.key), flows);
        if (flows) {
            QCOMPARE(db.firstValue("select 摘要 from 资金流水表").toString(), QString("从租赁公司租赁(网银)"));
            QCOMPARE(count(db, "select count(*) from 资金流水表 where 贷方金额 = 1200.35 and 借方金额 = 0 and "
                               "交易方式 = '网银' and 银行帐号 = '6222' and 日期 = '2023-01-05' and 工地名称 = ?",
                           {kSite}),
                     1);
        }
    }

    // An edit replaces rows and funds-flow row under the same number; an
    // unpaid edit leaves none; a delete takes rows, flows and attachments.
    void editAndDelete()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        test::signInMaker(f);
        Db& db = f.db();
        const DocumentOutcome o = saveNew(f, note(true));
        QVERIFY(o.ok());
        AuditEngine e(db, f.ctx.session());
        MachineNote n = note(true);
        n.header.number = o.key;
        n.lines = {line("挖掘机", 500)};
        DocumentOutcome edited = SaveMachineNote(e, n, false, o.fingerprint, kToday);
        QVERIFY2(edited.ok(), qPrintable(edited.message));
        QCOMPARE(count(db, "select count(*) from 设备租赁表"), 1);
        QCOMPARE(count(db, "select count(*) from 资金流水表 where 单据编号 = ? and 贷方金额 = 500", {o.key}), 1);
        n.header.paidFlag = kUnpaid;
        edited = SaveMachineNote(e, n, false, edited.fingerprint, kToday);
        QVERIFY(edited.ok());
        QCOMPARE(flowRows(db, o.key), 0);
        // A stale fingerprint is refused.
        QCOMPARE(SaveMachineNote(e, n, false, o.fingerprint, kToday).status, DocumentOutcome::Status::Changed);

        n.header.paidFlag = kPaid;
        edited = SaveMachineNote(e, n, false, edited.fingerprint, kToday);
        db.exec("insert into 附件表 (ID, 文件名称, 文件扩展名, 上传人, 工地名称) values (?, 'a', '.jpg', '张三', ?)",
                {o.key, kSite});
        db.exec("insert into 审核日志表 (编号, 标识, 审核状态) values (?, 'SBZL', '反审核')", {o.key});
        const DocumentOutcome gone = DeleteMachineNote(e, o.key, edited.fingerprint);
        QVERIFY2(gone.ok(), qPrintable(gone.message));
        QCOMPARE(count(db, "select count(*) from 设备租赁表"), 0);
        QCOMPARE(flowRows(db, o.key), 0);
        QCOMPARE(count(db, "select count(*) from 附件表 where ID = ?", {o.key}), 0);
        // The note's history outlives it.
        QCOMPARE(count(db, "select count(*) from 审核日志表 where 编号 = ?", {o.key}), 1);
    }

    void decisions_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("decision");
        QTest::addColumn<bool>("paid");
        QTest::addColumn<bool>("done");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("flows");
        QTest::newRow("1 of 1, paid") << 1 << 1 << "通过" << true << true << 1 << 1;
        QTest::newRow("1 of 1, unpaid") << 1 << 1 << "通过" << false << true << 1 << 0;
        QTest::newRow("1 of 3, paid") << 3 << 1 << "通过" << true << true << 0 << 0;
        QTest::newRow("rejected at 1 of 1") << 1 << 1 << "未通过" << true << true << 0 << 0;
        QTest::newRow("level 2 of a one-level note") << 1 << 2 << "通过" << true << false << 0 << 0;
        QTest::newRow("other state text") << 1 << 1 << "同意" << true << false << 0 << 0;
    }

    // The level, 状态, the auditor's payment columns and the funds-flow row
    // written together; nothing at all where the decision does not apply.
    void decisions()
    {
        QFETCH(int, depth);
        QFETCH(int, level);
        QFETCH(QString, decision);
        QFETCH(bool, paid);
        QFETCH(bool, done);
        QFETCH(int, state);
        QFETCH(int, flows);
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        test::signInMaker(f);
        Db& db = f.db();
        test::setDepth(db, "租赁设备", depth);
        const DocumentOutcome o = saveNew(f, note(paid));
        QVERIFY(o.ok());
        const AuditResult r = decide(db, f.ctx.session(), o.key, level, decision);
        QCOMPARE(r.ok(), done);
        QCOMPARE(count(db, "select count(*) from 设备租赁表 where 状态 = ?", {state}), 2);
        QCOMPARE(count(db, "select count(*) from 设备租赁表 where 付款方式 = '网银' and 银行 = '建行' and 银行账号 = '6227'"),
                 done ? 2 : 0);
        QCOMPARE(count(db, "select count(*) from 审核日志表 where 编号 = ? and 标识 = 'SBZL'", {o.key}), done ? 1 : 0);
        QCOMPARE(flowRows(db, o.key), flows);
        if (flows)
            QCOMPARE(count(db, "select count(*) from 资金流水表 where 贷方金额 = 1200.35 and 交易方式 = '网银' and "
                               "银行帐号 = '6227' and 摘要 = '从租赁公司租赁(网银)'"),
                     1);
    }

    // A withdrawal removes the funds-flow row; a settled note or a passed
    // next level refuses it.
    void withdrawals()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        test::signInMaker(f);
        Db& db = f.db();
        test::setDepth(db, "租赁设备", 2);
        const DocumentOutcome o = saveNew(f, note(true));
        QVERIFY(decide(db, f.ctx.session(), o.key, 1, "通过").ok());
        QVERIFY(decide(db, f.ctx.session(), o.key, 2, "通过").ok());
        QCOMPARE(flowRows(db, o.key), 1);
        AuditEngine e(db, f.ctx.session());
        AuditResult w = e.withdraw(kind(), o.key, std::nullopt, 1, "");
        QVERIFY(!w.ok());
        QCOMPARE(w.message, QString("该租赁设备二级审核已经通过，无法反审核一级！"));
        db.exec("update 设备租赁表 set 结算标志 = 1");
        w = e.withdraw(kind(), o.key, std::nullopt, 2, "");
        QVERIFY(!w.ok());
        QCOMPARE(w.message, QString("该单据已经结算过，无法删除！"));
        db.exec("update 设备租赁表 set 结算标志 = 0");
        QVERIFY(e.withdraw(kind(), o.key, std::nullopt, 2, "撤回").ok());
        QCOMPARE(flowRows(db, o.key), 0);
        QCOMPARE(count(db, "select count(*) from 设备租赁表 where 状态 = 0 and 审核状态 = '未审核' and 审核状态2 = '未审核'"),
                 2);
        QCOMPARE(count(db, "select count(*) from 审核日志表 where 审核状态 = '反审核' and 审核级别 = 2"), 1);
    }

    // Two running copies: two final approvals book one funds-flow row, two
    // withdrawals one log row; an approval or a settlement between a load
    // and a save refuses the save.
    void twoCopies()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        test::signInMaker(f);
        Db& db = f.db();
        auto other = f.t.connect();
        QVERIFY(other);
        test::setDepth(db, "租赁设备", 1);
        const DocumentOutcome o = saveNew(f, note(true));
        QVERIFY(decide(db, f.ctx.session(), o.key, 1, "通过").ok());
        QVERIFY(!decide(*other, f.ctx.session(), o.key, 1, "通过").ok());
        QCOMPARE(flowRows(db, o.key), 1);
        AuditEngine e1(db, f.ctx.session());
        AuditEngine e2(*other, f.ctx.session());
        QVERIFY(e1.withdraw(kind(), o.key, std::nullopt, 1, "").ok());
        QVERIFY(!e2.withdraw(kind(), o.key, std::nullopt, 1, "").ok());
        QCOMPARE(count(db, "select count(*) from 审核日志表 where 审核状态 = '反审核'"), 1);

        const QByteArray loaded = e1.fingerprint(machineKind(), o.key);
        MachineNote n = note(true);
        n.header.number = o.key;
        QVERIFY(decide(*other, f.ctx.session(), o.key, 1, "通过").ok());
        DocumentOutcome s = SaveMachineNote(e1, n, false, loaded, kToday);
        QCOMPARE(s.status, DocumentOutcome::Status::Locked);
        QCOMPARE(flowRows(db, o.key), 1);

        test::setDepth(db, "租赁设备", 0);
        const DocumentOutcome o2 = saveNew(f, note(false));
        const QByteArray before = e1.fingerprint(machineKind(), o2.key);
        other->exec("update 设备租赁表 set 结算标志 = 1, 付款标志 = '已付' where 编号 = ?", {o2.key});
        n.header.number = o2.key;
        s = SaveMachineNote(e1, n, false, before, kToday);
        QVERIFY(!s.ok());
        QCOMPARE(flowRows(db, o2.key), 0);
    }

    // The site cost view counts the notes in force (zlsbje) and their
    // unpaid part (ZlSbWfJe), so the budget warning sees saved notes.
    void costView()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        test::signInMaker(f);
        Db& db = f.db();
        QCOMPARE(db.exec("insert into 工地名称 (工地编号, 工地名称) values (1, ?)", {kSite}), 1);
        QVERIFY(saveNew(f, note(true)).ok());
        QVERIFY(saveNew(f, note(false)).ok());
        test::setDepth(db, "租赁设备", 1);
        QVERIFY(saveNew(f, note(false)).ok());
        QCOMPARE(db.firstValue("select zlsbje from 工地成本汇总视图 where 工地名称 = ?", {kSite}).toDouble(), 2400.7);
        QCOMPARE(db.firstValue("select ZlSbWfJe from 工地成本汇总视图 where 工地名称 = ?", {kSite}).toDouble(), 1200.35);
    }
};

QTEST_MAIN(TstMachineStore)
#include "tst_machine_store.moc"
