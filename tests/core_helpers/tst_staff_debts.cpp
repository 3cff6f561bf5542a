// What an employee owes at a site, and the loan totals of the debt view.
#include "db/db.h"
#include "debts/staff_debts.h"
#include "support/test_db.h"

#include <QtTest>

using namespace yq;

namespace {

const QString kSite = "一号工地";

// 张三 at 一号工地: lent 1000 + 200, repaid 300, a wage fine of 50, 100
// deducted from wages, 150 taken over by a settlement; and rows that must
// not count (not in force, other kinds, other site, other person).
void addLedgers(Db& db)
{
    QCOMPARE(db.exec("insert into 借款表 (编号, 工地名称, 借款人, 借款类别, 借款金额, 状态) values"
                     " ('JK1', ?, '张三', '借出', 1000, 1), ('JK2', ?, '张三', '借出', 200, 1),"
                     " ('JK3', ?, '张三', '借出', 7000, 0), ('JK4', ?, '张三', '借入', 7000, 1),"
                     " ('JK5', '二号工地', '张三', '借出', 7000, 1), ('JK6', ?, '李四', '借出', 7000, 1)",
                     {kSite, kSite, kSite, kSite, kSite}),
             6);
    QCOMPARE(db.exec("insert into 还款表 (编号, 工地名称, 还款人, 还款类别, 还款金额, 状态) values"
                     " ('HK1', ?, '张三', '收入', 300, 1), ('HK2', ?, '张三', '收入', 900, 0),"
                     " ('HK3', ?, '张三', '付款', 900, 1)",
                     {kSite, kSite, kSite}),
             3);
    QCOMPARE(db.exec("insert into 罚款表 (编号, 工地名称, 姓名, 类别, 付款方式, 金额, 状态) values"
                     " ('FAK1', ?, '张三', '罚款', '工资或结算扣款', 50, 1),"
                     " ('FAK2', ?, '张三', '罚款', '现金', 900, 1),"
                     " ('FAK3', ?, '张三', '奖励', '工资或结算扣款', 900, 1)",
                     {kSite, kSite, kSite}),
             3);
    QCOMPARE(db.exec("insert into 工资表 (工资编号, 工地名称, 姓名, 借款归还, 状态) values"
                     " ('GZ1', ?, '张三', 100, 1), ('GZ2', ?, '张三', 900, 0)",
                     {kSite, kSite}),
             2);
    QCOMPARE(db.exec("insert into 员工工资结算表 (编号, 工地名称, 姓名, 欠款金额, 状态) values"
                     " ('GzJ1', ?, '张三', 150, 1), ('GzJ2', ?, '张三', 900, 0)",
                     {kSite, kSite}),
             2);
}

} // namespace

class TstStaffDebts : public QObject {
    Q_OBJECT

private slots:
    void deductions()
    {
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        Db& db = t.db();
        addLedgers(db);
        // 1200 − 300 + 50 − 100 − 150
        QCOMPARE(GetStaffDeductions(db, kSite, " 张三 "), 700.0);
        QCOMPARE(GetStaffDeductions(db, " " + kSite, "张三"), 0.0); // the site as given
        QCOMPARE(GetStaffDeductions(db, kSite, "王五"), 0.0);
        QCOMPARE(db.exec("insert into 还款表 (编号, 工地名称, 还款人, 还款类别, 还款金额, 状态)"
                         " values ('HK9', ?, '张三', '收入', 1000, 1)", {kSite}),
                 1);
        QCOMPARE(GetStaffDeductions(db, kSite, "张三"), -300.0);
    }

    void loanTotals()
    {
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        Db& db = t.db();
        addLedgers(db);
        // Lent 1200; repaid 300 by voucher, 100 from wages, 150 by settlement.
        const LoanTotals z = GetPersonLoanTotals(db, " " + kSite + " ", " 张三");
        QCOMPARE(z.lent, 1200.0);
        QCOMPARE(z.repaid, 550.0);
        const LoanTotals nobody = GetPersonLoanTotals(db, kSite, "王五");
        QCOMPARE(nobody.lent + nobody.repaid, 0.0);
        // The view's other categories: fines and rewards booked against wages.
        QCOMPARE(db.firstValue("select sum(Jkje) from YgQk where 姓名 = '张三' and 类别 = '罚款'").toDouble(), 50.0);
        QCOMPARE(db.firstValue("select sum(Jkje) from YgQk where 姓名 = '张三' and 类别 = '奖励'").toDouble(), 900.0);

        const LoanTotals failed = GetLoanTotals(db, "select sum(Jkje) as JkjeHj from 没有这个视图", {});
        QCOMPARE(failed.lent + failed.repaid, 0.0);
        const LoanTotals anyCase = GetLoanTotals(db, "select 5 as JKJEHJ, null as hkjehj", {});
        QCOMPARE(anyCase.lent, 5.0);
        QCOMPARE(anyCase.repaid, 0.0);
    }
};

QTEST_GUILESS_MAIN(TstStaffDebts)
#include "tst_staff_debts.moc"
