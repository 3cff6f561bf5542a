#include "planning/common/line_amounts.h"

#include "documents/ui/line_grid.h"
#include "sheets/sheet_reader.h"
#include "util/numbers.h"

#include <QLineEdit>

namespace yq::planning {

void proposeAmountOnFocus(LineGrid& grid, AmountColumns cols)
{
    grid.numberFocus = [&grid, cols](int row, int col, QLineEdit* box) {
        if (col != cols.amount || grid.cell(row, cols.qty).isEmpty() || grid.cell(row, cols.price).isEmpty())
            return;
        const QString product =
            plainNumber(round15(leadingNumber(grid.cell(row, cols.qty)) * leadingNumber(grid.cell(row, cols.price))));
        box->setText(product);
        box->selectAll();
        grid.setCell(row, cols.amount, product);
    };
}

} // namespace yq::planning
