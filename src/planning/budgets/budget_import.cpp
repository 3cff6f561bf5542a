#include "planning/budgets/budget_import.h"

#include "planning/common/line_sheet.h"

namespace yq::budgets {

namespace {

// Positions in the sheet are the grid's columns: B (1) is 类别 … I (8) 预算金额.
planning::LineSheetSpec budgetSheet()
{
    planning::LineSheetSpec spec;
    spec.sheet = kBudgetSheet;
    spec.firstColumn = ColCategory;
    spec.lastColumn = ColAmount;
    spec.columnCount = BudgetColumnCount;
    spec.numbers = {{ColQty, QStringLiteral("预算数量")},
                    {ColPrice, QStringLiteral("预算单价")},
                    {ColAmount, QStringLiteral("预算金额")}};
    return spec;
}

} // namespace

BudgetSheetRead ReadBudgetSheet(const QString& path)
{
    const planning::LineSheetRead read = planning::readLineSheet(path, budgetSheet());
    BudgetSheetRead out{read.ok, read.message, read.lines};
    for (GridRow& line : out.lines)
        line[ColControl] = kControlled;
    return out;
}

int PlaceBudgetLines(LineSink& grid, const QList<GridRow>& lines)
{
    return planning::placeLines(grid, lines, BudgetColumnCount);
}

} // namespace yq::budgets
