#pragma once

#include "pickers/doc_query/query_run.h"

class QWidget;

namespace yq {
class AppContext;
class ListGrid;
class WindowRegistry;
}

namespace yq::docquery {

// The query key of a document window: shows 原材料单据查询 for its document
// type code (2, 10, 11, 12, 13, 14, 16, 18, 19, 20, 21, 23) and returns what
// it found. NotRun when the user closed it or the dialog is not available.
QueryOutcome openDocQuery(AppContext& ctx, int code, QWidget* opener);

// The query key of a register window: shows 工资表查询 for its caller code
// (1, 3 to 11) and returns what it found.
QueryOutcome openCondQuery(AppContext& ctx, int code, QWidget* opener);

// The opener shows the outcome in its own controls, named as its code's
// target says: its list grid (cut to the header, then the rows; codes whose
// list survives an empty search keep it), its total box set to "0", its list
// panel and list toolbar made visible; a record code fills its boxes from the
// first record. A query that was not run or failed changes nothing.
void applyQueryOutcome(QWidget& opener, const QueryOutcome& outcome);
// The list part of it for an opener that hands its grid over.
void showRowsIn(ListGrid& grid, const QueryOutcome& outcome);

// The stock query of 原材料参数设置 (its hook): code 8 into the stock grid.
void queryStock(AppContext& ctx, ListGrid* stockGrid);

// Registers 原材料单据查询 and 工资表查询; the code comes as the window
// argument "QueryMode".
void registerQueryWindows(WindowRegistry& registry);

} // namespace yq::docquery
