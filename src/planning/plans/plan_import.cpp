#include "planning/plans/plan_import.h"

namespace yq::plans {

planning::LineSheetRead readPlanSheet(const QString& path)
{
    planning::LineSheetSpec spec;
    spec.sheet = kPlanSheet;
    spec.firstColumn = ColCategory;
    spec.lastColumn = ColRemark;
    spec.columnCount = PlanColumnCount;
    spec.numbers = {{ColQty, QStringLiteral("计划数量")},
                    {ColPrice, QStringLiteral("单价")},
                    {ColAmount, QStringLiteral("金额")}};
    return planning::readLineSheet(path, spec);
}

} // namespace yq::plans
