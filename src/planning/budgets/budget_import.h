#pragma once

#include "planning/budgets/budget_lines.h"

#include <QList>
#include <QString>

namespace yq {
class LineSink;
}

namespace yq::budgets {

// The sheet of a budget import workbook: a heading row, then one line per
// row with 类别, 二级类别, 品名, 规格, 单位, 预算数量, 预算单价 and 预算金额 in
// columns B to I (column A is not read).
inline const QString kBudgetSheet = QStringLiteral("预算表");
inline const QString kBudgetImportDone = QStringLiteral("数据导入成功！");

struct BudgetSheetRead {
    bool ok = false;
    QString message;          // why nothing can be imported; empty when ok
    QList<GridRow> lines;     // columns 1 … 9 filled, column 0 left empty
};

// Reads the whole sheet "预算表" of an .xls or .xlsx workbook, down to the
// first row without a 类别. Texts as written in the sheet; quantities, prices
// and amounts as plain decimal text (an empty cell gives "0"); 参与控制 "是".
// A number cell that holds anything but a plain number (1,200, abc) refuses
// the whole sheet, naming its row and column; so does a workbook the reader
// cannot open or one without the sheet (the reader's own message).
BudgetSheetRead ReadBudgetSheet(const QString& path);

// Puts the lines into the window's grid: each into the next row from the top
// whose 类别 is empty, a new last row when none is left; a row that holds a
// line is never written over. Column 0 gets the row's number. Returns how
// many lines were placed (fewer only when the grid took no new row).
int PlaceBudgetLines(LineSink& grid, const QList<GridRow>& lines);

} // namespace yq::budgets
