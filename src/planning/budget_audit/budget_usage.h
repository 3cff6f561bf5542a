#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace yq {
class Db;
}

namespace yq::budget_audit {

// Which budget lines of 材料预算表 take part, and which movements count as
// use. Empty texts test nothing; dates are "yyyy-mm-dd", inclusive.
struct UsageFilter {
    QString site;
    QString category;
    QString name;
    QString dateFrom;
    QString dateTo;
};

struct BudgetLineRules {
    QString budgetNo;          // 编号 of one budget; budget lines only
    bool controlledOnly = false; // 控制标志 "是" only
    bool unsavedOnly = false;    // 节材确认标志 0 only (not yet counted by a saving slip)
};

// What the comparison does with use that matches no budget row.
enum class UnbudgetedUse { Listed, Ignored };

// One material of the comparison: a budget group (site, category, name,
// spec, unit) or, when listed, a material used but not budgeted. Empty
// figures are nullopt.
struct UsageRow {
    QString site, category, name, spec, unit;
    std::optional<double> budgetQty, budgetPrice, budgetAmount;
    std::optional<double> actualQty, actualPrice, actualAmount;
};

// Budget groups whose quantities add to 0 are dropped; the use of the
// issue, direct-delivery and return views is grouped per site and material
// (groups whose quantities add to 0 dropped) and set onto the first row of
// the same 品名 and 规格: issues and deliveries add, returns subtract. The
// issue price of a single group stays unrounded. Budget rows come first in
// material order, listed unbudgeted ones after them in the order met.
// nullopt when a read failed.
std::optional<QList<UsageRow>> compareBudgetWithUse(Db& db, const UsageFilter& filter, const BudgetLineRules& lines,
                                                    UnbudgetedUse unbudgeted);

// The totals row of a comparison's list: "合计：" in column 0 and three sums
// of money as plain numbers in columns 7, 10 and 13 of 14.
QStringList totalsRowCells(qint64 budgetCents, qint64 actualCents, qint64 differenceCents);

// The budget lines a comparison with these rules would take (eligibility).
int countEligibleLines(Db& db, const QString& site, const BudgetLineRules& lines);

} // namespace yq::budget_audit
