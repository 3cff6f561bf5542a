// The old payment tab's save: the payment number taken at save, the funds-
// flow row written with it, and the settlement's paid mark.
#include "db/database_setup.h"
#include "print/work_table.h"
#include "supplier_test_helpers.h"
#include "support/app_fixture.h"
#include "suppliers/master/old_payments.h"

#include <QtTest>

using namespace yq;
using namespace yq::suppliers;
using namespace yq::test;

namespace {

const QDate kToday(2023, 1, 5);
const QString kSettlement = "GJS230105001";

struct Payments {
    AppFixture f;
    // The session is replaced in place at sign-in, so the tab's logic sees the sites ticked here.
    OldSupplierPayments payments{f.db(), f.ctx.session()};

    Payments() { f.signIn(kSuperUserId, {"一号工地", "二号工地"}); }
    Db& db() { return f.db(); }

    void addSettlement(double amount)
    {
        QCOMPARE(db().exec("insert into 供应商结算表 (编号, 姓名, 工地名称, 结算金额, 付款标志) values (?,?,?,?,?)",
                           {kSettlement, "甲", "一号工地", amount, "未付"}),
                 1);
    }
    QString settlementFlag() { return db().firstValue("select 付款标志 from 供应商结算表 where 编号 = ?", {kSettlement}).toString(); }
    QList<int> paymentStates()
    {
        QList<int> out;
        for (const QSqlRecord& r : db().rows("select 付款状态 from 供应商帐目明细 where 结算编号 = ? order by 工资编号", {kSettlement}))
            out << r.value(0).toInt();
        return out;
    }
};

PaymentForm payment(const QString& amount, const QString& kind = "应付")
{
    PaymentForm p;
    p.date = kToday;
    p.supplierKind = "大材";
    p.supplier = "甲";
    p.method = "现金";
    p.amount = amount;
    p.amountWords = "壹仟元整";
    p.account = "6222";
    p.remark = "无";
    p.payKind = kind;
    p.site = "一号工地";
    if (kind == OldSupplierPayments::kSettlementPayment)
        p.settlement = kSettlement;
    return p;
}

} // namespace

class TstOldPayments : public QObject {
    Q_OBJECT

private slots:
    void settlementPaidWhenThePaymentsReachIt_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<double>("paidBefore");
        QTest::addColumn<double>("settled");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<int>("state");
        QTest::newRow("reaches it") << "600" << 400.0 << 1000.0 << "已付" << 1;
        QTest::newRow("passes it") << "700" << 400.0 << 1000.0 << "已付" << 1;
        QTest::newRow("a cent short") << "599.99" << 400.0 << 1000.0 << "未付" << 0;
        QTest::newRow("cents add up") << "0.2" << 0.1 << 0.3 << "已付" << 1;
    }
    void settlementPaidWhenThePaymentsReachIt()
    {
        QFETCH(QString, amount);
        QFETCH(double, paidBefore);
        QFETCH(double, settled);
        QFETCH(QString, flag);
        QFETCH(int, state);
        Payments p;
        YQ_REQUIRE_DB(p.f);
        p.addSettlement(settled);
        QCOMPARE(p.db().exec("insert into 供应商帐目明细 (工资编号, 姓名, 支取金额, 付款类别, 结算编号, 结算标志, 工地名称) "
                             "values ('FK230104001', '甲', ?, '结算付款', ?, 1, '一号工地')",
                             {paidBefore, kSettlement}),
                 1);
        PaymentForm form = payment(amount, OldSupplierPayments::kSettlementPayment);
        QVERIFY(p.payments.save(EditState::Adding, form, kToday, {paidBefore, settled}).ok);
        QCOMPARE(form.number, QString("FK230105001"));
        QCOMPARE(p.settlementFlag(), flag);
        QCOMPARE(p.paymentStates(), (QList<int>{state, state}));
        const Rows row = p.db().rows("select 结算标志, 状态, 结算编号 from 供应商帐目明细 where 工资编号 = ?", {form.number});
        QVERIFY(row[0].value(0).toInt() != 0); // never an open payment
        QCOMPARE(row[0].value(1).toInt(), 1);   // in force at once
        const Rows flow = p.db().rows("select 日期, 摘要, 贷方金额, 借方金额, 交易方式, 银行帐号, 工地名称 from 资金流水表 "
                                      "where 单据编号 = ?",
                                      {form.number});
        QCOMPARE(flow.size(), 1);
        QCOMPARE(flow[0].value(0).toString(), QString("2023-01-05"));
        QCOMPARE(flow[0].value(1).toString(), "供应商甲结算付款(" + kSettlement + ")(现金)");
        QCOMPARE(flow[0].value(2).toDouble(), amount.toDouble());
        QCOMPARE(flow[0].value(3).toDouble(), 0.0);
        QCOMPARE(flow[0].value(4).toString(), QString("现金"));
        QCOMPARE(flow[0].value(5).toString(), QString("6222"));
        QCOMPARE(flow[0].value(6).toString(), QString("一号工地"));
    }

    void changesThatLeaveTheSettlementShort()
    {
        Payments p;
        YQ_REQUIRE_DB(p.f);
        p.addSettlement(1000);
        PaymentForm first = payment("400", OldSupplierPayments::kSettlementPayment);
        QVERIFY(p.payments.save(EditState::Adding, first, kToday).ok);
        PaymentForm second = payment("600", OldSupplierPayments::kSettlementPayment);
        QVERIFY(p.payments.save(EditState::Adding, second, kToday, {400, 1000}).ok);
        QCOMPARE(p.settlementFlag(), QString("已付"));

        // Lowered: unpaid again, every payment of it marked so.
        second.amount = "500";
        QVERIFY(p.payments.save(EditState::Modifying, second, kToday).ok);
        QCOMPARE(p.settlementFlag(), QString("未付"));
        QCOMPARE(p.paymentStates(), (QList<int>{0, 0}));
        QCOMPARE(p.db().firstValue("select 贷方金额 from 资金流水表 where 单据编号 = ?", {second.number}).toDouble(), 500.0);
        // Raised again: the modification does not mark it paid.
        second.amount = "600";
        QVERIFY(p.payments.save(EditState::Modifying, second, kToday).ok);
        QCOMPARE(p.settlementFlag(), QString("未付"));

        QCOMPARE(p.db().exec("update 供应商结算表 set 付款标志 = '已付'"), 1);
        QCOMPARE(p.db().exec("update 供应商帐目明细 set 付款状态 = 1"), 2);
        QVERIFY(p.payments.save(EditState::Deleting, first, kToday).ok);
        QCOMPARE(p.settlementFlag(), QString("未付"));
        QCOMPARE(p.paymentStates(), QList<int>{1}); // the remaining payment keeps its state
        QCOMPARE(count(p.db(), "select count(*) from 资金流水表 where 单据编号 = ?", {first.number}), 0);
        QCOMPARE(count(p.db(), "select count(*) from 资金流水表"), 1);
    }

    void numberTakenAtSaveAndTheVoucherCopy()
    {
        Payments p;
        YQ_REQUIRE_DB(p.f);
        PaymentForm form = payment("1000");
        form.number = p.payments.peekNumber(kToday);
        QCOMPARE(form.number, QString("FK230105001"));
        // Another copy saves a payment while this one is being filled in.
        auto other = p.f.t.connect();
        PaymentForm meanwhile = payment("5");
        QVERIFY(OldSupplierPayments(*other, p.f.ctx.session()).save(EditState::Adding, meanwhile, kToday).ok);
        QVERIFY(p.payments.save(EditState::Adding, form, kToday).ok);
        QCOMPARE(form.number, QString("FK230105002"));
        const QString print = p.f.ctx.session().printTable();
        const Rows copy = p.db().rows("select 工资编号, 支取金额, 付款类别, 结算编号, 姓名 from " + print);
        QCOMPARE(copy.size(), 1);
        QCOMPARE(copy[0].value(0).toString(), form.number);
        QCOMPARE(copy[0].value(1).toDouble(), 1000.0);
        QCOMPARE(copy[0].value(4).toString(), QString("甲"));
        QCOMPARE(p.db().firstValue("select 摘要 from 资金流水表 where 单据编号 = ?", {form.number}).toString(),
                 QString("供应商甲付款(现金)"));

        // A funds-flow row removed elsewhere is not made again; the payment still changes.
        QCOMPARE(p.db().exec("delete from 资金流水表 where 单据编号 = ?", {form.number}), 1);
        form.amount = "900";
        QVERIFY(p.payments.save(EditState::Modifying, form, kToday).ok);
        QCOMPARE(count(p.db(), "select count(*) from 资金流水表 where 单据编号 = ?", {form.number}), 0);
        QCOMPARE(p.db().firstValue("select 支取金额 from " + print).toDouble(), 900.0);
        QVERIFY(p.payments.save(EditState::Deleting, form, kToday).ok);
        // Gone: neither modified nor deleted again.
        QVERIFY(!p.payments.save(EditState::Modifying, form, kToday).ok);
        QVERIFY(!p.payments.save(EditState::Deleting, form, kToday).ok);
    }

    void noNumberLeftForTheDay()
    {
        Payments p;
        YQ_REQUIRE_DB(p.f);
        QCOMPARE(p.db().exec("insert into 供应商帐目明细 (工资编号) values ('FK230105999')"), 1);
        PaymentForm form = payment("1");
        const SaveResult r = p.payments.save(EditState::Adding, form, kToday);
        QVERIFY(!r.ok);
        QVERIFY(!r.message.isEmpty());
        QCOMPARE(count(p.db(), "select count(*) from 资金流水表"), 0);
    }

    void listShowsPaymentsOutsideContractsAtTheUsersSites()
    {
        Payments p;
        YQ_REQUIRE_DB(p.f);
        const char* rows[][3] = {{"FK1", "二号工地", ""}, {"FK2", "一号工地", nullptr}, {"FK3", "一号工地", "GXHT1"},
                                 {"FK4", "三号工地", ""}};
        for (const auto& r : rows)
            QCOMPARE(p.db().exec("insert into 供应商帐目明细 (工资编号, 工地名称, 合同编号) values (?,?,?)",
                                 {r[0], r[1], r[2] ? QVariant(QString(r[2])) : QVariant()}),
                     1);
        const GridRows list = p.payments.list();
        QCOMPARE(list.size(), 2);
        QCOMPARE(list[0].value(0), QString("FK2"));
        QCOMPARE(list[1].value(0), QString("FK1"));
        QCOMPARE(list[0].size(), 14);
    }
};

QTEST_GUILESS_MAIN(TstOldPayments)
#include "tst_old_payments.moc"
