#include "ui/grid_export.h"

#include "sheets/xlsx_writer.h"
#include "ui/list_grid.h"

namespace yq {

bool GridToExcel(const ListGrid& grid, const QString& path)
{
    return writeXlsx(path, QStringLiteral("结果"), grid.rows(), grid.cols(),
                     [&grid](int r, int c) { return grid.text(r, c); });
}

} // namespace yq
