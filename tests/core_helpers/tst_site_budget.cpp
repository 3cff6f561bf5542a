// The site budget warning: switches, warning value, modes, what counts as
// material cost, the question and its answer.
#include "budget/site_budget.h"
#include "db/db.h"
#include "support/fakes.h"
#include "support/test_db.h"

#include <QtTest>

using namespace yq;

namespace {

const QString kSite = "一号工地";

// A site whose labour budget is 10000 with an 80 % warning ratio (warning
// value 8000.00), and 3000 of wages paid so far.
void addSite(Db& db, const QVariant& labourSwitch, const QVariant& budget, const QVariant& ratio)
{
    QCOMPARE(db.exec("insert into 工地名称 (工地编号, 工地名称, 人工费预算, 人工费预警开关, 人工费预警比例,"
                     " 材料费预算, 材料费预警开关, 材料费预警比例) values (1, ?, ?, ?, ?, 1000, 1, 100)",
                     {kSite, budget, labourSwitch, ratio}),
             1);
    QCOMPARE(db.exec("insert into 工资表 (工资编号, 工地名称, 姓名, 支取金额, 借款归还, 状态) values"
                     " ('GZ230105001', ?, '张三', 2500, 500, 1), ('GZ230105002', ?, '李四', 9000, 0, 0)",
                     {kSite, kSite}),
             2);
}

} // namespace

class TstSiteBudget : public QObject {
    Q_OBJECT

private slots:
    void labourHead_data()
    {
        QTest::addColumn<QVariant>("labourSwitch");
        QTest::addColumn<QVariant>("budget");
        QTest::addColumn<QVariant>("ratio");
        QTest::addColumn<double>("amount");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("question"); // empty: go on without asking

        const QVariant on = 1;
        QTest::newRow("below") << on << QVariant(10000) << QVariant(80) << 4999.0 << 0 << "";
        QTest::newRow("exactly at the warning value") << on << QVariant(10000) << QVariant(80) << 5000.0 << 0 << "";
        QTest::newRow("above")
            << on << QVariant(10000) << QVariant(80) << 5000.5 << 0
            << "截止本次付款累计金额为：8000.5元，已经超过对应预算项预警值（预算值的80 %）：【8000.00元】,是否继续操作，请选择！";
        QTest::newRow("audit adds the amount") << on << QVariant(10000) << QVariant(80) << 6000.0 << 1
                                               << "截止本次付款累计金额为：9000元，已经超过对应预算项预警值（预算值的80 "
                                                  "%）：【8000.00元】,是否继续操作，请选择！";
        QTest::newRow("edit with a lowered amount") << on << QVariant(10000) << QVariant(80) << -500.0 << 2 << "";
        QTest::newRow("payroll audit ignores the amount") << on << QVariant(10000) << QVariant(80) << 1e9 << 3 << "";
        QTest::newRow("payroll audit, figures alone above")
            << on << QVariant(3000) << QVariant(50.5) << 1e9 << 3
            << "截止本次付款累计金额为：3000元，已经超过对应预算项预警值（预算值的50.5 %）：【1515.00元】,是否继续操作，请选择！";
        QTest::newRow("switch off") << QVariant(0) << QVariant(10) << QVariant(80) << 1e9 << 0 << "";
        QTest::newRow("switch null counts as on") << QVariant() << QVariant(10000) << QVariant(80) << 5000.5 << 0
                                                  << "截止本次付款累计金额为：8000.5元，已经超过对应预算项预警值（预算值的80 "
                                                     "%）：【8000.00元】,是否继续操作，请选择！";
        QTest::newRow("budget 0") << on << QVariant(0) << QVariant(80) << 0.0 << 0
                                  << "截止本次付款累计金额为：3000元，已经超过对应预算项预警值（预算值的80 "
                                     "%）：【.00元】,是否继续操作，请选择！";
        QTest::newRow("warning value below 1") << on << QVariant(1) << QVariant(50) << -2999.25 << 2
                                               << "截止本次付款累计金额为：0.75元，已经超过对应预算项预警值（预算值的50 "
                                                  "%）：【.50元】,是否继续操作，请选择！";
        QTest::newRow("no ratio, no warning") << on << QVariant(10000) << QVariant() << 1e9 << 0 << "";
    }
    void labourHead()
    {
        QFETCH(QVariant, labourSwitch);
        QFETCH(QVariant, budget);
        QFETCH(QVariant, ratio);
        QFETCH(double, amount);
        QFETCH(int, mode);
        QFETCH(QString, question);
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        addSite(t.db(), labourSwitch, budget, ratio);
        const BudgetWarning w = CheckSiteBudget(t.db(), CostHead::Labour, amount, kSite, static_cast<BudgetMode>(mode));
        QCOMPARE(w.needed, !question.isEmpty());
        QCOMPARE(w.question, question);
    }

    void unknownSiteGoesOn()
    {
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        addSite(t.db(), 1, 0, 80);
        // The site row is found by the name as passed.
        QVERIFY(!CheckSiteBudget(t.db(), CostHead::Labour, 1e9, " " + kSite, BudgetMode::NewDocument).needed);
        QVERIFY(!CheckSiteBudget(t.db(), CostHead::Labour, 1e9, "二号工地", BudgetMode::NewDocument).needed);
    }

    // Material cost counts the open supplier payments of material suppliers in
    // cost accounting and of rental suppliers.
    void materialCountsOpenSupplierPayments()
    {
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        Db& db = t.db();
        addSite(db, 1, 10000, 80); // material budget 1000 at 100 %
        QCOMPARE(db.exec("insert into 原材料供应商 (编号, 供应商名称, 类别, 核算标志) values"
                         " (1, '材料商', '1000', 1), (2, '不核算材料商', '1000', 0), (3, '租赁商', '0010', 0)"),
                 3);
        QCOMPARE(db.exec("insert into 供应商帐目明细 (工资编号, 工地名称, 姓名, 支取金额, 状态, 结算标志) values"
                         " ('FK1', ?, '材料商', 300, 1, 0), ('FK2', ?, '租赁商', 200, 1, 0),"
                         " ('FK3', ?, '不核算材料商', 5000, 1, 0), ('FK4', ?, '材料商', 5000, 1, 1),"
                         " ('FK5', ?, '材料商', 5000, 0, 0), ('FK6', '二号工地', '材料商', 5000, 1, 0)",
                         {kSite, kSite, kSite, kSite, kSite}),
                 6);
        QVERIFY(!CheckSiteBudget(db, CostHead::Material, 500, kSite, BudgetMode::NewDocument).needed);
        const BudgetWarning w = CheckSiteBudget(db, CostHead::Material, 500.25, kSite, BudgetMode::NewDocument);
        QVERIFY(w.needed);
        QVERIFY2(w.question.startsWith("截止本次付款累计金额为：1000.25元"), qPrintable(w.question));

        test::ScriptedPrompt prompt;
        prompt.answers = {true, false};
        QVERIFY(ConfirmSiteBudget(db, prompt, CostHead::Material, 500.25, kSite, BudgetMode::NewDocument));
        QVERIFY(!ConfirmSiteBudget(db, prompt, CostHead::Material, 500.25, kSite, BudgetMode::NewDocument));
        QVERIFY(ConfirmSiteBudget(db, prompt, CostHead::Material, 1, kSite, BudgetMode::NewDocument));
        QCOMPARE(prompt.shown.size(), 2);
        QCOMPARE(prompt.unexpected, 0);
    }
};

QTEST_GUILESS_MAIN(TstSiteBudget)
#include "tst_site_budget.moc"
