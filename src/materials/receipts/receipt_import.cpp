#include "materials/receipts/receipt_import.h"

#include "documents/free_rows.h"
#include "documents/line_sink.h"
#include "materials/receipts/receipt_draft.h"
#include "sheets/sheet_reader.h"
#include "util/numbers.h"

#include <QRegularExpression>

namespace yq::receipts {

namespace {

// "1,200" would read as 1: a number followed by a grouping comma and a digit.
bool hasGroupedNumber(const QString& cell)
{
    static const QRegularExpression grouped(QStringLiteral("^\\s*[-+]?\\d+(\\.\\d+)?,\\d"));
    return grouped.match(cell).hasMatch();
}

} // namespace

ReceiptSheetRead ReadReceiptSheet(const QString& path)
{
    return ReadLineSheet(path, kReceiptSheet, ColCategory, {ColQty, ColPrice, ColAmount});
}

ReceiptSheetRead ReadLineSheet(const QString& path, const QString& sheetName, int stopColumn,
                               const QList<int>& figureColumns)
{
    ReceiptSheetRead out;
    const SheetResult read = readSheet(path, sheetName);
    if (!read.ok()) {
        out.message = read.message;
        return out;
    }
    const SheetTable& sheet = read.table;
    for (int row = 1; row < sheet.rowCount(); ++row) {
        if (sheet.text(row, stopColumn).isEmpty())
            break;
        QStringList line(LineColCount);
        for (int col = 1; col < LineColCount; ++col) {
            const QString cell = sheet.text(row, col);
            if (!figureColumns.contains(col)) {
                line[col] = cell;
                continue;
            }
            if (hasGroupedNumber(cell)) {
                out.lines.clear();
                out.message = QStringLiteral("工作表“%1”第%2行%3列的“%4”含有千位分隔符，没有导入任何数据！")
                                  .arg(sheetName)
                                  .arg(row + 1)
                                  .arg(QChar(u'A' + col))
                                  .arg(cell);
                return out;
            }
            line[col] = plainNumber(leadingNumber(cell));
        }
        out.lines << line;
    }
    out.ok = true;
    return out;
}

int PlaceReceiptLines(LineSink& grid, const QList<QStringList>& lines)
{
    return placeInFreeRows(grid, lines, ColCategory, LineColCount);
}

} // namespace yq::receipts
