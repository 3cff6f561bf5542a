#pragma once

#include <QString>

namespace yq {

class ListGrid;

// Writes every cell of the grid, the header line and the row-number column
// included, into a new workbook with the one sheet "结果" (grid row r,
// column c in sheet row r + 1, column c + 1). False when the file could not
// be written; the calling window tells the user.
bool GridToExcel(const ListGrid& grid, const QString& path);

} // namespace yq
