#include "debts/staff_debts.h"

namespace yq {

double GetStaffDeductions(Db& db, const QString& site, const QString& person)
{
    // One statement: the five ledgers are summed together or not at all.
    const QString sql = QStringLiteral(
        "select"
        " coalesce((select sum(借款金额) from 借款表 where 工地名称 = ? and 借款人 = ? and 状态 = 1"
        " and 借款类别 = '借出'), 0)"
        " - coalesce((select sum(还款金额) from 还款表 where 工地名称 = ? and 还款人 = ? and 状态 = 1"
        " and 还款类别 = '收入'), 0)"
        " + coalesce((select sum(金额) from 罚款表 where 工地名称 = ? and 姓名 = ? and 状态 = 1"
        " and 类别 = '罚款' and 付款方式 = '工资或结算扣款'), 0)"
        " - coalesce((select sum(借款归还) from 工资表 where 工地名称 = ? and 姓名 = ? and 状态 = 1), 0)"
        " - coalesce((select sum(欠款金额) from 员工工资结算表 where 工地名称 = ? and 姓名 = ? and 状态 = 1), 0)");
    const QString name = person.trimmed();
    Args args;
    for (int i = 0; i < 5; ++i)
        args << site << name;
    return db.firstValue(sql, args).toDouble(); // nothing (a failure) reads as 0
}

LoanTotals GetLoanTotals(Db& db, const QString& sql, const Args& args)
{
    LoanTotals totals;
    db.readUntil(sql, args, [&](const QSqlQuery& q) {
        const QSqlRecord rec = q.record();
        const int lent = rec.indexOf(QStringLiteral("JkjeHj"));
        const int repaid = rec.indexOf(QStringLiteral("HkjeHj"));
        if (lent >= 0)
            totals.lent = q.value(lent).toDouble();
        if (lent >= 0 && repaid >= 0)
            totals.repaid = q.value(repaid).toDouble();
        return false;
    });
    return totals;
}

LoanTotals GetPersonLoanTotals(Db& db, const QString& site, const QString& person)
{
    return GetLoanTotals(db,
                         QStringLiteral("select sum(Jkje) as JkJeHj, sum(Hkje) as HkjeHj from YgQk"
                                        " where 工地名称 = ? and 姓名 = ? and 类别 = '借款'"),
                         {site.trimmed(), person.trimmed()});
}

} // namespace yq
