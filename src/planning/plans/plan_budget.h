#pragma once

#include "planning/plans/plan_lines.h"

#include <QList>
#include <QString>

#include <optional>

namespace yq {
class Db;
}

namespace yq::plans {

// The site's material control mode (材料控制流程): plans warn in mode 1 and
// refuse in mode 2; other modes leave plans alone. 0 without a site.
int controlMode(Db& db, const QString& site);
inline bool plansControlled(int mode)
{
    return mode == 1 || mode == 2;
}

// One plan line held against what is left of the site's budget for its
// material: R = Σ预算数量 − Σ计划数量 (ClZh_tj, all units). `ownPlan`, when
// given, is an edited plan whose stored quantities are left out of the
// planned sum (they are about to be replaced). Nothing when the line passes:
// the mode does not control plans, the material has no controlled budget
// line at the site, or Q ≤ R.
std::optional<double> overBudget(Db& db, int mode, const QString& site, const PlanLine& line,
                                 const QString& ownPlan = {});

// "第N行的品名为：…规格为：…的材料超预算余量，余量为：R".
QString overBudgetMessage(int row, const QString& name, const QString& spec, double remainder);

// The first line over budget of a plan, checked line by line (each against
// the remainder alone); row 0 when every line passes.
struct BudgetRefusal {
    int row = 0;
    QString message;
};
BudgetRefusal budgetCheck(Db& db, int mode, const QString& site, const QList<PlanLine>& lines,
                          const QString& ownPlan = {});
// Every line over budget, for the warnings of mode 1.
QList<BudgetRefusal> budgetWarnings(Db& db, int mode, const QString& site, const QList<PlanLine>& lines,
                                    const QString& ownPlan = {});

} // namespace yq::plans
