#pragma once

#include "pickers/doc_query/query_filter_def.h"

#include <QList>

namespace yq::docquery {

// The query-conditions dialog 工资表查询: one entry per caller code (1 wage
// records, 3 income, 4 other expenses, 5 transport, 6 contract parties,
// 7 claim items, 8 stock items, 9 wage settlements, 10 crew attendance,
// 11 payroll sheets).
const QList<QueryCode>& condQueryCodes();
// The entry of a code; nullptr for a code no window uses.
const QueryCode* condQueryCode(int code);

} // namespace yq::docquery
