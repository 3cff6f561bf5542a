#include "planning/plans/plan_budget.h"

#include "db/db.h"
#include "planning/budgets/budget_control.h"
#include "util/numbers.h"

namespace yq::plans {

int controlMode(Db& db, const QString& site)
{
    if (site.trimmed().isEmpty())
        return 0;
    return db.lastValue(QStringLiteral("select 材料控制流程 from 工地名称 where 工地名称 = ?"), {site.trimmed()}).toInt();
}

std::optional<double> overBudget(Db& db, int mode, const QString& site, const PlanLine& line, const QString& ownPlan)
{
    if (!plansControlled(mode))
        return std::nullopt;
    const bool controlled = db.exists(QStringLiteral("select 1 from 材料预算表 where 工地名称 = ? and 类别 = ? and 品名 = ? "
                                                     "and coalesce(规格, '') = ? and 控制标志 = '是'"),
                                      {site.trimmed(), line.category, line.name, line.spec});
    if (!controlled)
        return std::nullopt;
    const PlanQty q = budgets::ReadBudgetControl(db, site, line.category, line.name, line.spec);
    double planned = q.planned;
    if (!ownPlan.trimmed().isEmpty())
        planned -= db.sumValue(QStringLiteral("select sum(数量) from 采购计划表 where 编号 = ? and 工地名称 = ? and "
                                              "物资类别 = ? and 品名 = ? and coalesce(规格, '') = ?"),
                               {ownPlan.trimmed(), site.trimmed(), line.category, line.name, line.spec});
    const double remainder = round15(q.budget - planned);
    if (line.qty > remainder)
        return remainder;
    return std::nullopt;
}

QString overBudgetMessage(int row, const QString& name, const QString& spec, double remainder)
{
    return QStringLiteral("第%1行的品名为：%2规格为：%3的材料超预算余量，余量为：%4")
        .arg(row)
        .arg(name, spec, plainNumber(remainder));
}

BudgetRefusal budgetCheck(Db& db, int mode, const QString& site, const QList<PlanLine>& lines, const QString& ownPlan)
{
    const QList<BudgetRefusal> over = budgetWarnings(db, mode, site, lines, ownPlan);
    return over.isEmpty() ? BudgetRefusal{} : over.first();
}

QList<BudgetRefusal> budgetWarnings(Db& db, int mode, const QString& site, const QList<PlanLine>& lines,
                                    const QString& ownPlan)
{
    QList<BudgetRefusal> out;
    for (int i = 0; i < lines.size(); ++i)
        if (const auto r = overBudget(db, mode, site, lines[i], ownPlan))
            out << BudgetRefusal{i + 1, overBudgetMessage(i + 1, lines[i].name, lines[i].spec, *r)};
    return out;
}

} // namespace yq::plans
