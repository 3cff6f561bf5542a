#include "materials/issues/issue_note.h"

#include "sheets/sheet_reader.h"

namespace yq::issues {

QString gridCell(const GridRow& row, int col)
{
    return col < row.size() ? row[col] : QString();
}

QList<IssueLine> linesOfGrid(const QList<GridRow>& rows)
{
    QList<IssueLine> lines;
    for (const GridRow& row : rows) {
        if (gridCell(row, ColWarehouse).trimmed().isEmpty())
            break;
        IssueLine l;
        l.warehouse = gridCell(row, ColWarehouse).trimmed();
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

} // namespace yq::issues
