#include "debts/staff_debts.h"

#include "util/money.h"

#include <QSqlQuery>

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

namespace {
// The purchase documents whose write-offs count against a buyer's loans.
const QStringList kOffsetTables = {QStringLiteral("材料入库表"), QStringLiteral("大材直进直出表")};
} // namespace

qint64 purchaseOffsetLeftCents(Db& db, const QString& table, const QString& site, const QString& buyer,
                               const QString& number)
{
    if (!kOffsetTables.contains(table))
        return 0;
    const LoanTotals loans = GetPersonLoanTotals(db, site, buyer);
    qint64 open = toCents(loans.lent) - toCents(loans.repaid);
    // The document's own write-off, where the view already counts it.
    const QVariant own = db.firstValue(
        QStringLiteral("select 冲销金额 from %1 where 编号 = ? and 状态 = 1 and 冲销标志 = 1 and 工地名称 = ? "
                       "and 采购人 = ?")
            .arg(table),
        {number.trimmed(), site.trimmed(), buyer.trimmed()});
    if (own.isValid() && !own.isNull())
        open += toCents(own.toDouble());
    // Write-offs of his other documents still waiting, once per document.
    qint64 waiting = 0;
    for (const QString& t : kOffsetTables)
        db.forEach(QStringLiteral("select max(冲销金额) from %1 where 工地名称 = ? and 采购人 = ? and 状态 = 0 "
                                  "and 冲销标志 = 1 and 编号 <> ? group by 编号")
                       .arg(t),
                   {site.trimmed(), buyer.trimmed(), number.trimmed()},
                   [&](const QSqlQuery& q) { waiting += toCents(q.value(0).toDouble()); });
    return open - waiting;
}

QString purchaseOffsetLock(const QString& site, const QString& buyer)
{
    return QStringLiteral("YgQk|") + site.trimmed() + QLatin1Char('|') + buyer.trimmed();
}

} // namespace yq
