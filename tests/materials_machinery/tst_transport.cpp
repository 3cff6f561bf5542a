// Transport jobs: the checks before a save, the save by depth and payment
// with its funds-flow row, the settlement lock, decisions and withdrawals,
// and the site cost view.
#include "documents/audit_engine.h"
#include "machine_fixture.h"
#include "materials/payments/paid_documents.h"
#include "materials/transport/transport_store.h"
#include "support/test_db.h"

#include <QtTest>

using namespace yq;
using namespace yq::transport;
using test::count;
using test::kSite;
using test::kToday;

namespace {

TransportJob job(bool paid, const QString& mode = "现金")
{
    TransportJob j;
    j.number = "YL230105001";
    j.date = "2023-1-5";
    j.carrier = "顺达运输";
    j.origin = "料场";
    j.destination = "工地";
    j.qty = "12";
    j.vehicle = "货车";
    j.site = kSite;
    j.price = "35.5";
    j.amount = "426";
    j.paidFlag = paid ? kPaid : kUnpaid;
    j.unit = "吨";
    j.payMode = mode;
    j.handler = "李四";
    j.maker = "张三";
    return j;
}

DocumentOutcome saveNew(test::AppFixture& f, const TransportJob& j)
{
    AuditEngine e(f.db(), f.ctx.session());
    return SaveYlRecord(e, j, true, {}, kToday);
}

int flowRows(Db& db)
{
    return count(db, "select count(*) from 资金流水表");
}

} // namespace

Q_DECLARE_METATYPE(TransportJob)

class TstTransport : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { transport::registerTransportRules(); }

    void check_data()
    {
        QTest::addColumn<TransportJob>("j");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        TransportJob j = job(true);
        QTest::newRow("complete, cash") << j << "" << "";
        j.unit.clear();
        j.amount.clear();
        QTest::newRow("unit and amount are not required") << j << "" << "";
        j = job(true);
        j.origin = "  ";
        j.carrier.clear();
        QTest::newRow("blank origin before an empty carrier") << j << QString(kIncomplete) << "Txt(2)";
        j = job(true);
        j.paidFlag.clear();
        QTest::newRow("no payment flag") << j << QString(kIncomplete) << "Cmb(4)";
        j = job(true);
        j.qty = "12车";
        QTest::newRow("quantity with a word") << j << QString(kNotNumber) << "Txt(4)";
        j = job(true);
        j.date = "5号";
        QTest::newRow("no date") << j << "日期格式输入不正确，正确格式\r\n应为( ####-##-##)。" << "Txt(1)";
        j = job(true, "");
        QTest::newRow("paid without mode") << j << "付款方式不能为空！" << "CmbFkFs";
        j = job(true, "网银");
        QTest::newRow("non-cash without account") << j << QString(yq::payments::kNoAccount) << "CmdFind";
        j = job(false, "网银");
        QTest::newRow("unpaid, non-cash without account") << j << "" << "";
    }

    void check()
    {
        QFETCH(TransportJob, j);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        const TransportCheck c = CheckYlInput(j);
        QCOMPARE(c.message, message);
        QCOMPARE(c.focus, focus);
        QCOMPARE(c.ok, message.isEmpty());
        QCOMPARE(proposeTransportAmount("12", "35.5"), QString("426"));
        QCOMPARE(proposeTransportAmount("", "35.5"), QString());
    }

    void saveByDepth_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<bool>("paid");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("flows");
        QTest::newRow("depth 0, paid") << 0 << true << 1 << 1;
        QTest::newRow("depth 0, unpaid") << 0 << false << 1 << 0;
        QTest::newRow("depth 2, paid") << 2 << true << 0 << 0;
    }

    void saveByDepth()
    {
        QFETCH(int, depth);
        QFETCH(bool, paid);
        QFETCH(int, state);
        QFETCH(int, flows);
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        test::signInMaker(f);
        Db& db = f.db();
        test::setDepth(db, "运力", depth);
        const DocumentOutcome o = saveNew(f, job(paid));
        QVERIFY2(o.ok(), qPrintable(o.message));
        QCOMPARE(o.key, QString("YL230105001"));
        QCOMPARE(count(db, "select count(*) from 运力明细表 where 状态 = ? and 级别 = ? and 付款标志 = ? and 金额 = 426 and "
                           "日期 = '2023-01-05' and 结算标志 = 0",
                       {state, depth, paid ? 1 : 0}),
                 1);
        QCOMPARE(flowRows(db), flows);
        if (flows)
            QCOMPARE(count(db, "select count(*) from 资金流水表 where 摘要 = '运输商：顺达运输运输付款' and 贷方金额 = 426 "
                               "and 交易方式 = '现金' and 单据编号 = ?",
                           {o.key}),
                     1);
    }

    // A settled job is locked for change (its payment would be booked twice);
    // an unpaid edit removes the funds-flow row; a delete takes the rest.
    void lockEditDelete()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        test::signInMaker(f);
        Db& db = f.db();
        const DocumentOutcome o = saveNew(f, job(true));
        AuditEngine e(db, f.ctx.session());
        TransportJob j = job(false);
        j.number = o.key;
        DocumentOutcome edited = SaveYlRecord(e, j, false, o.fingerprint, kToday);
        QVERIFY2(edited.ok(), qPrintable(edited.message));
        QCOMPARE(flowRows(db), 0);
        db.exec("update 运力明细表 set 结算标志 = 1, 付款标志 = -1");
        const QByteArray settled = e.fingerprint(transportKind(), o.key);
        QCOMPARE(SaveYlRecord(e, j, false, settled, kToday).status, DocumentOutcome::Status::Locked);
        QCOMPARE(DeleteYlRecord(e, o.key, settled).status, DocumentOutcome::Status::Locked);
        QCOMPARE(LoadTransportRecord(db, o.key)->job.paidFlag, QString(kPaid));
        db.exec("update 运力明细表 set 结算标志 = 0");
        QVERIFY(DeleteYlRecord(e, o.key, e.fingerprint(transportKind(), o.key)).ok());
        QCOMPARE(count(db, "select count(*) from 运力明细表"), 0);
    }

    // The last approval books the row with the auditor's mode and account;
    // the withdrawal removes it; the cost view counts jobs in force.
    void auditAndView()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        test::signInMaker(f);
        Db& db = f.db();
        QCOMPARE(db.exec("insert into 工地名称 (工地编号, 工地名称) values (1, ?)", {kSite}), 1);
        test::setDepth(db, "运力", 1);
        const DocumentOutcome o = saveNew(f, job(true));
        const AuditKind& k = *transportKind().audit;
        AuditEngine e(db, f.ctx.session());
        QVERIFY(e.decide(k, o.key, std::nullopt, 1, "通过", "", "2023-01-06", {},
                         {{"付款方式", "网银"}, {"银行", "建行"}, {"银行帐号", "6227"}})
                    .ok());
        QCOMPARE(count(db, "select count(*) from 资金流水表 where 交易方式 = '网银' and 银行帐号 = '6227' and 贷方金额 = 426"),
                 1);
        QCOMPARE(db.firstValue("select ylje from 工地成本汇总视图 where 工地名称 = ?", {kSite}).toDouble(), 426.0);
        QCOMPARE(db.firstValue("select coalesce(YlWfJe, 0) from 工地成本汇总视图 where 工地名称 = ?", {kSite}).toDouble(),
                 0.0);
        QVERIFY(e.withdraw(k, o.key, std::nullopt, 1, "").ok());
        QCOMPARE(flowRows(db), 0);
    }
};

QTEST_MAIN(TstTransport)
#include "tst_transport.moc"
