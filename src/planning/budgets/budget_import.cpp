#include "planning/budgets/budget_import.h"

#include "documents/line_sink.h"
#include "sheets/sheet_reader.h"
#include "util/numbers.h"

#include <cmath>
#include <optional>

namespace yq::budgets {

namespace {

// Positions in the sheet are the grid's columns: B (1) is 类别 … I (8) 预算金额.
constexpr int kFirstColumn = ColCategory;
constexpr int kLastColumn = ColAmount;

bool isNumberColumn(int col)
{
    return col == ColQty || col == ColPrice || col == ColAmount;
}

QString numberColumnName(int col)
{
    return col == ColQty ? QStringLiteral("预算数量") : col == ColPrice ? QStringLiteral("预算单价") : QStringLiteral("预算金额");
}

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

BudgetSheetRead ReadBudgetSheet(const QString& path)
{
    BudgetSheetRead out;
    const SheetResult read = readSheet(path, kBudgetSheet);
    if (!read.ok()) {
        out.message = read.message;
        return out;
    }
    const SheetTable& sheet = read.table;
    for (int row = 1; row < sheet.rowCount(); ++row) {
        if (sheet.text(row, ColCategory).trimmed().isEmpty())
            break;
        GridRow line(BudgetColumnCount);
        for (int col = kFirstColumn; col <= kLastColumn; ++col) {
            const QString cell = sheet.text(row, col);
            if (!isNumberColumn(col)) {
                line[col] = cell;
                continue;
            }
            const std::optional<QString> number = numberText(cell);
            if (!number) {
                out.lines.clear();
                out.message = QStringLiteral("工作表“%1”第%2行%3列（%4）的“%5”不是数字，没有导入任何数据！")
                                  .arg(kBudgetSheet)
                                  .arg(row + 1)
                                  .arg(columnLetter(col), numberColumnName(col), cell);
                return out;
            }
            line[col] = *number;
        }
        line[ColControl] = kControlled;
        out.lines << line;
    }
    out.ok = true;
    return out;
}

int PlaceBudgetLines(LineSink& grid, const QList<GridRow>& lines)
{
    int placed = 0;
    int row = 1;
    for (const GridRow& line : lines) {
        const int rows = grid.lineRowCount();
        while (row <= rows && !grid.lineCell(row, ColCategory).trimmed().isEmpty())
            ++row;
        if (row > rows) {
            row = grid.appendLineRow();
            if (row < 1)
                break;
        }
        grid.setLineCell(row, ColNo, QString::number(row));
        for (int col = ColCategory; col < BudgetColumnCount; ++col)
            grid.setLineCell(row, col, gridCell(line, col));
        ++placed;
        ++row;
    }
    return placed;
}

} // namespace yq::budgets
