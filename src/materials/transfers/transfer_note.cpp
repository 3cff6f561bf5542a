#include "materials/transfers/transfer_note.h"

#include "sheets/sheet_reader.h"
#include "util/numbers.h"

namespace yq::transfers {

QString gridCell(const GridRow& row, int col)
{
    return col < row.size() ? row[col] : QString();
}

QList<TransferLine> linesOfGrid(const QList<GridRow>& rows)
{
    QList<TransferLine> lines;
    for (const GridRow& row : rows) {
        if (gridCell(row, ColCategory).trimmed().isEmpty())
            break;
        TransferLine l;
        l.category = gridCell(row, ColCategory).trimmed();
        l.category2 = gridCell(row, ColCategory2).trimmed();
        l.name = gridCell(row, ColName).trimmed();
        l.spec = gridCell(row, ColSpec).trimmed();
        l.unit = gridCell(row, ColUnit).trimmed();
        l.qty = leadingNumber(gridCell(row, ColQty).trimmed());
        l.price = leadingNumber(gridCell(row, ColPrice).trimmed());
        l.amount = leadingNumber(gridCell(row, ColAmount).trimmed());
        lines << l;
    }
    return lines;
}

QStringList cellsOf(const TransferLine& l)
{
    return {l.category, l.category2, l.name, l.spec, l.unit, plainNumber(l.qty), plainNumber(l.price),
            plainNumber(l.amount)};
}

} // namespace yq::transfers
