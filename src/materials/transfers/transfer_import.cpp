#include "materials/transfers/transfer_import.h"

#include "documents/free_rows.h"
#include "materials/transfers/transfer_note.h"
#include "sheets/sheet_reader.h"

namespace yq::transfers {

TransferSheetRead readTransferSheet(const QString& path)
{
    TransferSheetRead out;
    const SheetResult read = readSheet(path, kTransferSheet);
    if (!read.ok()) {
        out.message = read.message;
        return out;
    }
    const SheetTable& sheet = read.table;
    for (int row = 1; row < sheet.rowCount(); ++row) {
        if (sheet.text(row, ColCategory).isEmpty())
            break;
        QStringList line(TransferColumnCount);
        for (int col = ColCategory; col < TransferColumnCount; ++col)
            line[col] = col >= ColQty ? sheet.numberText(row, col) : sheet.text(row, col);
        out.lines << line;
    }
    out.ok = true;
    return out;
}

int placeTransferLines(LineSink& grid, const QList<QStringList>& lines)
{
    return placeInFreeRows(grid, lines, ColCategory, TransferColumnCount);
}

} // namespace yq::transfers
