#include "admin/grid_table.h"

#include <QHeaderView>
#include <QTableWidget>

namespace yq {

void setupGrid(QTableWidget& grid, const QStringList& headers, const QList<int>& widthsTwips)
{
    grid.setSortingEnabled(false);
    grid.clear();
    grid.setRowCount(0);
    grid.setColumnCount(int(headers.size()));
    grid.setHorizontalHeaderLabels(headers);
    for (int c = 0; c < widthsTwips.size() && c < headers.size(); ++c)
        grid.setColumnWidth(c, widthsTwips[c] / 15);
    grid.verticalHeader()->hide();
    grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid.setSelectionBehavior(QAbstractItemView::SelectRows);
    grid.setSelectionMode(QAbstractItemView::SingleSelection);
    grid.setAlternatingRowColors(true);
    // Sorting waits for a header click: rows keep the order they are added in.
    grid.horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    grid.setSortingEnabled(true);
}

void appendGridRow(QTableWidget& grid, const QStringList& cells)
{
    const bool sorting = grid.isSortingEnabled();
    grid.setSortingEnabled(false);
    const int row = grid.rowCount();
    grid.insertRow(row);
    for (int c = 0; c < cells.size() && c < grid.columnCount(); ++c)
        grid.setItem(row, c, new QTableWidgetItem(cells[c]));
    grid.setSortingEnabled(sorting);
}

QString currentCell(const QTableWidget& grid, int column)
{
    const int row = grid.currentRow();
    if (row < 0 || !grid.item(row, column))
        return {};
    return grid.item(row, column)->text();
}

} // namespace yq
