#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QTableWidget;

namespace yq {

// The admin windows' read-only list grids: column headers, widths given in
// twips as the layouts state them, one row per record, sorting by a header
// click.
void setupGrid(QTableWidget& grid, const QStringList& headers, const QList<int>& widthsTwips);
void appendGridRow(QTableWidget& grid, const QStringList& cells);
// The text of a cell of the current row; empty when no row is current.
QString currentCell(const QTableWidget& grid, int column);

} // namespace yq
