#include "planning/common/line_sheet.h"

#include "documents/line_sink.h"
#include "sheets/sheet_reader.h"
#include "util/numbers.h"

#include <cmath>
#include <optional>

namespace yq::planning {

namespace {

constexpr int kCategoryColumn = 1;

// A number cell as plain decimal text: "" → "0", "12.50" → "12.5"; nothing
// when the cell holds more than a number.
std::optional<QString> numberText(const QString& cell)
{
    const QString t = cell.trimmed();
    if (t.isEmpty())
        return QStringLiteral("0");
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return plainNumber(v);
}

QString columnLetter(int col)
{
    return QString(QChar(u'A' + col));
}

} // namespace

LineSheetRead readLineSheet(const QString& path, const LineSheetSpec& spec)
{
    LineSheetRead out;
    const SheetResult read = readSheet(path, spec.sheet);
    if (!read.ok()) {
        out.message = read.message;
        return out;
    }
    const SheetTable& sheet = read.table;
    for (int row = 1; row < sheet.rowCount(); ++row) {
        if (sheet.text(row, kCategoryColumn).trimmed().isEmpty())
            break;
        QStringList line;
        for (int i = 0; i < spec.columnCount; ++i)
            line << QString();
        for (int col = spec.firstColumn; col <= spec.lastColumn; ++col) {
            const QString cell = sheet.text(row, col);
            if (!spec.numbers.contains(col)) {
                line[col] = cell;
                continue;
            }
            const std::optional<QString> number = numberText(cell);
            if (!number) {
                out.lines.clear();
                out.message = QStringLiteral("工作表“%1”第%2行%3列（%4）的“%5”不是数字，没有导入任何数据！")
                                  .arg(spec.sheet)
                                  .arg(row + 1)
                                  .arg(columnLetter(col), spec.numbers.value(col), cell);
                return out;
            }
            line[col] = *number;
        }
        out.lines << line;
    }
    out.ok = true;
    return out;
}

int placeLines(LineSink& grid, const QList<QStringList>& lines, int columnCount)
{
    int placed = 0;
    int row = 1;
    for (const QStringList& line : lines) {
        const int rows = grid.lineRowCount();
        while (row <= rows && !grid.lineCell(row, kCategoryColumn).trimmed().isEmpty())
            ++row;
        if (row > rows) {
            row = grid.appendLineRow();
            if (row < 1)
                break;
        }
        grid.setLineCell(row, 0, QString::number(row));
        for (int col = kCategoryColumn; col < columnCount; ++col)
            grid.setLineCell(row, col, col < line.size() ? line[col] : QString());
        ++placed;
        ++row;
    }
    return placed;
}

} // namespace yq::planning
