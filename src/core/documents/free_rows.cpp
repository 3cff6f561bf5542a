#include "documents/free_rows.h"

#include "documents/line_sink.h"

namespace yq {

namespace {

bool rowFree(const LineSink& grid, int row, int firstCol, int endCol)
{
    for (int c = firstCol; c < endCol; ++c)
        if (!grid.lineCell(row, c).trimmed().isEmpty())
            return false;
    return true;
}

} // namespace

int placeInFreeRows(LineSink& grid, const QList<QStringList>& lines, int firstCol, int endCol)
{
    int placed = 0;
    int row = 1;
    for (const QStringList& line : lines) {
        const int rows = grid.lineRowCount();
        while (row <= rows && !rowFree(grid, row, firstCol, endCol))
            ++row;
        if (row > rows) {
            row = grid.appendLineRow();
            if (row < 1)
                break;
        }
        grid.setLineCell(row, 0, QString::number(row));
        for (int col = firstCol; col < endCol; ++col)
            grid.setLineCell(row, col, line.value(col));
        ++placed;
        ++row;
    }
    return placed;
}

} // namespace yq
