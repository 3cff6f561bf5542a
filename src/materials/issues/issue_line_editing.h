#pragma once

#include <functional>

class QWidget;

namespace yq {
class AppContext;
class LineGrid;
}

namespace yq::issues {

// The line grid header the stock-out documents share.
extern const char* const kIssueLineFormat;

// Makes a LineGrid with the issue columns: combo editors for warehouse …
// unit, number boxes for quantity, price and amount.
LineGrid* makeIssueLineGrid(AppContext& ctx, int rows, QWidget* parent);

// The editing rules of stock-out lines: lists from the user's warehouses and
// the warehouse's stock rows, each depending on the cells to its left; on a
// new document the price cell proposes the warehouse's average price; the
// amount follows quantity × price.
void wireIssueLineEditing(LineGrid& lines, AppContext& ctx, std::function<bool()> isNewDocument);

} // namespace yq::issues
