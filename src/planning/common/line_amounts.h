#pragma once

namespace yq {
class LineGrid;
}

namespace yq::planning {

// The grid columns of a line's quantity, unit price and amount.
struct AmountColumns {
    int qty;
    int price;
    int amount;
};

// The amount editor of a line whose quantity and price are both filled
// opens on their product (written into the cell too), so that a typed
// amount is put right each time the amount is entered again.
void proposeAmountOnFocus(LineGrid& grid, AmountColumns cols);

} // namespace yq::planning
