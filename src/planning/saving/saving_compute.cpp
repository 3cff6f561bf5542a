#include "planning/saving/saving_compute.h"

#include "db/db.h"
#include "util/money.h"
#include "util/numbers.h"

#include <QSqlQuery>

namespace yq::saving {

namespace {

std::optional<double> rounded(const std::optional<double>& v, int decimals)
{
    return v ? std::optional<double>(roundDecimals(*v, decimals)) : std::nullopt;
}

std::optional<double> minus(const std::optional<double>& a, const std::optional<double>& b)
{
    return a && b ? std::optional<double>(round15(*a - *b)) : std::nullopt;
}

QString cell(const std::optional<double>& v, int decimals)
{
    return v ? patternText(*v, decimals) : QString();
}

SlipLine lineOf(const budget_audit::UsageRow& r)
{
    SlipLine l{r.category, r.name, r.spec, r.unit, {}, {}, {}, {}, {}, {}, {}, {}, {}};
    l.budgetQty = rounded(r.budgetQty, 3);
    l.budgetPrice = rounded(r.budgetPrice, 2);
    l.budgetAmount = rounded(r.budgetAmount, 2);
    l.actualQty = rounded(r.actualQty, 3);
    l.actualPrice = rounded(r.actualPrice, 2);
    l.actualAmount = rounded(r.actualAmount, 2);
    const std::optional<double> saved = minus(r.budgetQty, r.actualQty);
    l.savedQty = rounded(saved, 3);
    if (saved && r.budgetQty && *r.budgetQty != 0)
        l.ratePercent = roundDecimals(round15(*saved / *r.budgetQty * 100.0), 2);
    l.savedAmount = rounded(minus(r.budgetAmount, r.actualAmount), 2);
    return l;
}

} // namespace

void slipTotals(const QList<SlipLine>& lines, qint64& budgetCents, qint64& actualCents, qint64& savingCents)
{
    budgetCents = actualCents = savingCents = 0;
    for (const SlipLine& l : lines) {
        const qint64 b = toCents(l.budgetAmount.value_or(0));
        const qint64 a = toCents(l.actualAmount.value_or(0));
        budgetCents += b;
        actualCents += a;
        savingCents += b - a;
    }
}

SavingComputation computeSaving(Db& db, const QString& site, const QString& budgetNo, bool controlledOnly)
{
    SavingComputation c;
    c.rules = {budgetNo.trimmed(), controlledOnly, true};
    db.keepAlive();
    c.eligibleLines = budget_audit::countEligibleLines(db, site.trimmed(), c.rules);
    if (c.eligibleLines == 0) {
        c.message = kNothingEligible;
        return c;
    }
    budget_audit::UsageFilter use;
    use.site = site.trimmed();
    const auto rows = budget_audit::compareBudgetWithUse(db, use, c.rules, budget_audit::UnbudgetedUse::Ignored);
    if (!rows)
        return c;
    for (const budget_audit::UsageRow& r : *rows)
        c.lines << lineOf(r);
    slipTotals(c.lines, c.budgetCents, c.actualCents, c.totalCents);
    c.ok = true;
    return c;
}

QStringList slipLineCells(int number, const SlipLine& l)
{
    return {QString::number(number),
            l.category,
            l.name,
            l.spec,
            l.unit,
            cell(l.budgetQty, 3),
            cell(l.budgetPrice, 2),
            cell(l.budgetAmount, 2),
            cell(l.actualQty, 3),
            cell(l.actualPrice, 2),
            cell(l.actualAmount, 2),
            cell(l.savedQty, 3),
            l.ratePercent ? patternText(*l.ratePercent, 2) + QLatin1Char('%') : QString(),
            cell(l.savedAmount, 2)};
}

QStringList slipTotalCells(qint64 budgetCents, qint64 actualCents, qint64 savingCents)
{
    return budget_audit::totalsRowCells(budgetCents, actualCents, savingCents);
}

double shareAmount(double total, double ratio)
{
    return roundDecimals(round15(round15(total * ratio) * 0.01), 2);
}

std::optional<QList<SlipShare>> allocate(Db& db, const QString& site, double total)
{
    QList<SlipShare> shares;
    const bool ok = db.forEach(QStringLiteral("select 员工编号, 姓名, 奖惩比例 from 节材设置表 where 工地名称 = ?"),
                               {site.trimmed()}, [&](const QSqlQuery& q) {
                                   SlipShare s{q.value(0).toString(), q.value(1).toString(), {}, total, {}};
                                   if (!q.value(2).isNull()) {
                                       s.ratio = q.value(2).toDouble();
                                       s.amount = shareAmount(total, *s.ratio);
                                   }
                                   shares << s;
                               });
    if (!ok)
        return std::nullopt;
    return shares;
}

QStringList shareCells(int number, const SlipShare& s)
{
    return {QString::number(number), s.employeeNo, s.name, s.ratio ? plainNumber(*s.ratio) : QString(),
            plainNumber(s.saving), s.amount ? patternText(*s.amount, 2) : QString()};
}

} // namespace yq::saving
