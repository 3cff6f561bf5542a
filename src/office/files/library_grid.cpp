#include "office/files/library_grid.h"

#include "office/files/library.h"
#include "ui/list_grid.h"

namespace yq::office {

void resetLibraryGrid(ListGrid& grid)
{
    grid.clearRows();
    grid.setFormat(kLibraryFormat);
    grid.setColWidthsTwips({600, 1800, 2000, 1500, 1500, 1500, 1500, 1500});
}

void appendLibraryFiles(ListGrid& grid, const LibraryFileList& found, Prompt& prompt)
{
    QList<QStringList> rows;
    for (const LibraryFileRow& r : found.rows)
        rows.append(libraryGridRow(r));
    grid.appendRows(rows);
    if (!found.ok)
        reportFileResult(prompt, FileResult::failure(found.error));
}

} // namespace yq::office
