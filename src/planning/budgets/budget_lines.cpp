#include "planning/budgets/budget_lines.h"

#include "sheets/sheet_reader.h"
#include "util/numbers.h"

namespace yq::budgets {

QString gridCell(const GridRow& row, int col)
{
    return row.value(col);
}

bool isLineRow(const GridRow& row)
{
    return !gridCell(row, ColCategory).trimmed().isEmpty();
}

QList<BudgetLine> linesOfGrid(const QList<GridRow>& rows)
{
    QList<BudgetLine> lines;
    for (const GridRow& row : rows) {
        if (!isLineRow(row))
            break;
        BudgetLine l;
        l.no = int(lines.size()) + 1;
        l.category = gridCell(row, ColCategory).trimmed();
        l.category2 = gridCell(row, ColCategory2);
        l.name = gridCell(row, ColName).trimmed();
        l.spec = gridCell(row, ColSpec).trimmed();
        l.unit = gridCell(row, ColUnit).trimmed();
        l.qty = round15(leadingNumber(gridCell(row, ColQty)));
        l.price = round15(leadingNumber(gridCell(row, ColPrice)));
        l.amount = roundDecimals(leadingNumber(gridCell(row, ColAmount)), 2);
        l.control = gridCell(row, ColControl).trimmed();
        if (l.control.isEmpty())
            l.control = kNotControlled;
        lines << l;
    }
    return lines;
}

} // namespace yq::budgets
