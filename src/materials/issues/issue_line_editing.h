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

// Where the line editing of a note kind differs from the issue notes'.
struct IssueLineRules {
    // The average price is proposed only into an empty price cell (returns);
    // issues propose it into every price cell of a new note.
    bool priceOnlyIntoEmpty = false;
    // The amount follows every change typed into quantity or price, not only
    // the ones written back.
    bool amountFollowsTyping = false;
    // Enter past the last row goes on at line 1's quantity.
    bool wrapAtLastRow = false;
    // Leaving a quantity of 0 or less is refused with kQtyNotPositive, the
    // editor reopened on it; a quantity needs no material named first.
    bool positiveQuantity = false;
};

// The editing rules of stock-out lines: lists from the user's warehouses and
// the warehouse's stock rows, each depending on the cells to its left; on a
// new document the price cell proposes the warehouse's average price; the
// amount follows quantity × price.
void wireIssueLineEditing(LineGrid& lines, AppContext& ctx, std::function<bool()> isNewDocument,
                          const IssueLineRules& rules = {});

} // namespace yq::issues
