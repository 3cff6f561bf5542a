#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace yq {
class LineSink;
}

namespace yq::receipts {

// The sheet of a receipt import workbook: a heading row, then one line per
// row, columns B to M as the grid's columns 1 to 12 (column A not read).
inline const QString kReceiptSheet = QStringLiteral("材料入库表");
inline const QString kImportDone = QStringLiteral("数据导入成功！");

struct ReceiptSheetRead {
    bool ok = false;
    QString message;          // why nothing is imported; empty when ok
    QList<QStringList> lines; // 13 cells each, column 0 empty
};

// Reads the whole sheet down to the first row without a 类别: texts as
// written, 数量, 单价 and 金额 as the number their text begins with ("12吨" is
// 12, an empty cell 0). A figure written with a thousands separator
// ("1,200") refuses the whole sheet, naming its row and column; so does a
// workbook the reader cannot open or one without the sheet.
ReceiptSheetRead ReadReceiptSheet(const QString& path);

// The same reader for any line sheet laid out like the grid (column n of the
// sheet is grid column n): rows are read down to the first one whose
// `stopColumn` is empty; `figureColumns` are read as numbers.
ReceiptSheetRead ReadLineSheet(const QString& path, const QString& sheetName, int stopColumn,
                               const QList<int>& figureColumns);

// Puts the lines into the grid's free rows (columns 1 to 12 all empty) from
// the top, appending rows when none is left; a row holding anything is never
// written over. Returns how many lines were placed.
int PlaceReceiptLines(LineSink& grid, const QList<QStringList>& lines);

} // namespace yq::receipts
