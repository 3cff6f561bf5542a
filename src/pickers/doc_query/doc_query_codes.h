#pragma once

#include "pickers/doc_query/query_filter_def.h"

#include <QList>

namespace yq::docquery {

// The document query dialog 原材料单据查询: one entry per document type code
// (2 receipts, 10 plans, 11 and 12 plan queries, 13 stocktakes, 14 direct
// deliveries, 16 issues, 18 rented materials, 19 rented machinery,
// 20 budgets, 21 supply contracts, 23 returns).
const QList<QueryCode>& docQueryCodes();
// The entry of a code; nullptr for a code no window uses.
const QueryCode* docQueryCode(int code);

} // namespace yq::docquery
