#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace yq {
class LineSink;
}

namespace yq::transfers {

// The sheet of a transfer import workbook: a heading row, then one line per
// row, columns B to I as the grid's columns 1 to 8 (column A not read).
inline const QString kTransferSheet = QStringLiteral("计划表");

struct TransferSheetRead {
    bool ok = false;
    QString message;          // the reader's own, when nothing is imported
    QList<QStringList> lines; // 9 cells each, column 0 empty
};

// Reads the sheet down to the first row without a 类别: texts as written,
// quantity, price and amount as the number their text begins with.
TransferSheetRead readTransferSheet(const QString& path);

// Puts the lines into the grid's free rows (columns 1 to 8 all empty) from
// the top, appending rows when none is left; a filled row is never written
// over. Returns how many lines were placed.
int placeTransferLines(LineSink& grid, const QList<QStringList>& lines);

} // namespace yq::transfers
