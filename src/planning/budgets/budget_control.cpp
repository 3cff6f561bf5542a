#include "planning/budgets/budget_control.h"

#include "db/db.h"

namespace yq::budgets {

PlanQty ReadBudgetControl(Db& db, const QString& site, const QString& category, const QString& name,
                          const QString& spec)
{
    return ReadPlanQty(db,
                       QStringLiteral("select sum(预算数量) as 预算数量, sum(计划数量) as 计划数量,"
                                      " sum(入库数量) as 入库数量 from ClZh_tj"
                                      " where 工地名称 = ? and 类别 = ? and 品名 = ? and coalesce(规格, '') = ?"),
                       {site.trimmed(), category.trimmed(), name.trimmed(), spec.trimmed()});
}

} // namespace yq::budgets
