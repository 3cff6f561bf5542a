#pragma once

#include "lookups/audit_readers.h"

#include <QString>

namespace yq {
class Db;
}

namespace yq::budgets {

// A material's budget control at a site, from the view ClZh_tj: the budgeted
// quantity of the controlled lines of budgets in force, the quantity of all
// stored plan lines and the quantity received (receipts and direct
// deliveries). Texts compare trimmed; an empty 规格 matches a stored null.
PlanQty ReadBudgetControl(Db& db, const QString& site, const QString& category, const QString& name,
                          const QString& spec);

} // namespace yq::budgets
