#pragma once

#include "planning/budget_audit/budget_usage.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace yq {
class Db;
}

namespace yq::saving {

// One material line of a saving confirmation slip as shown and stored:
// figures in their display rounding (quantities 3, prices and amounts 2
// decimals, the rate in per cent); nullopt shows empty and stores 0.
struct SlipLine {
    QString category, name, spec, unit;
    std::optional<double> budgetQty, budgetPrice, budgetAmount;
    std::optional<double> actualQty, actualPrice, actualAmount;
    std::optional<double> savedQty, ratePercent, savedAmount;
};

inline const QString kNothingEligible = QStringLiteral("该工地或该工地该预算已经参与过节材计算，请检查！");

// The computation behind "确认计算": the site's budget lines not yet counted
// by a slip (of one budget; controlled only when asked), summed per
// material, against all the site's use. Use of materials without such a
// line is ignored.
struct SavingComputation {
    bool ok = false;
    QString message;          // kNothingEligible, or empty on a failed read
    QList<SlipLine> lines;
    qint64 totalCents = 0;    // SavingTotal: Σ (预算金额 − 实际金额), empties as 0
    qint64 budgetCents = 0;
    qint64 actualCents = 0;
    budget_audit::BudgetLineRules rules; // the eligibility the save checks again
    int eligibleLines = 0;    // budget lines the computation took
};
SavingComputation computeSaving(Db& db, const QString& site, const QString& budgetNo, bool controlledOnly);

// The 14 cells of a line ("###.000", "###.00", "##.00%") and of the totals
// row ("合计：", amounts as plain numbers in columns 7, 10, 13).
QStringList slipLineCells(int number, const SlipLine& line);
QStringList slipTotalCells(qint64 budgetCents, qint64 actualCents, qint64 savingCents);
// The totals of lines as stored or shown.
void slipTotals(const QList<SlipLine>& lines, qint64& budgetCents, qint64& actualCents, qint64& savingCents);

// One person's share of a slip's saving.
struct SlipShare {
    QString employeeNo;
    QString name;
    std::optional<double> ratio; // per cent, from the settings
    double saving = 0;           // the slip's total
    std::optional<double> amount;
};
// The share amount: total × ratio × 0.01, to the fen, halves away from zero.
double shareAmount(double total, double ratio);
// One share per settings row of the site, in the order stored.
std::optional<QList<SlipShare>> allocate(Db& db, const QString& site, double total);
// "序号", 员工编号, 姓名, ratio as stored, total as a plain number, amount "###.00".
QStringList shareCells(int number, const SlipShare& share);

} // namespace yq::saving
