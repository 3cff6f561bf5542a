#include "planning/plans/plan_lines.h"

#include "sheets/sheet_reader.h"
#include "util/date_text.h"
#include "util/money.h"
#include "util/numbers.h"

namespace yq::plans {

QList<PlanLine> linesOfGrid(const QList<GridRow>& rows)
{
    QList<PlanLine> lines;
    for (const GridRow& row : rows) {
        if (!isLineRow(row))
            break;
        PlanLine l;
        l.no = lines.size() + 1;
        l.category = gridCell(row, ColCategory).trimmed();
        l.category2 = gridCell(row, ColCategory2).trimmed();
        l.name = gridCell(row, ColName).trimmed();
        l.spec = gridCell(row, ColSpec).trimmed();
        l.unit = gridCell(row, ColUnit).trimmed();
        l.qty = round15(leadingNumber(gridCell(row, ColQty).trimmed()));
        l.price = round15(leadingNumber(gridCell(row, ColPrice).trimmed()));
        l.amount = fenRounded(leadingNumber(gridCell(row, ColAmount).trimmed()));
        l.arrival = storedDate(gridCell(row, ColArrival).trimmed());
        l.remark = gridCell(row, ColRemark).trimmed();
        lines << l;
    }
    return lines;
}

GridRow gridRowOf(const PlanLine& l)
{
    GridRow row(PlanColumnCount);
    row[ColNo] = QString::number(l.no);
    row[ColCategory] = l.category;
    row[ColCategory2] = l.category2;
    row[ColName] = l.name;
    row[ColSpec] = l.spec;
    row[ColUnit] = l.unit.isNull() ? QStringLiteral("无") : l.unit;
    row[ColQty] = plainNumber(l.qty);
    row[ColPrice] = plainNumber(l.price);
    row[ColAmount] = plainNumber(l.amount);
    row[ColArrival] = l.arrival;
    row[ColRemark] = l.remark;
    return row;
}

} // namespace yq::plans
