#pragma once

#include <QString>

#include <functional>

namespace yq {

// Writes a table of cell texts into a new .xlsx workbook with one sheet.
// Texts that are plain decimal numbers ("12.5", "-3", "1200") go in as
// numbers, so that the user can sum them; every other text ("001", "12.50",
// dates, codes) stays text exactly as given. Empty texts leave the cell
// empty. The file appears only when it was written whole (an existing one
// is replaced). False when it could not be written.
bool writeXlsx(const QString& path, const QString& sheetName, int rows, int cols,
               const std::function<QString(int row, int col)>& text);

} // namespace yq
