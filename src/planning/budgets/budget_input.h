#pragma once

#include "planning/budgets/budget_lines.h"
#include "seams/prompt.h"
#include "util/date_text.h"

#include <QString>

namespace yq::budgets {


// What the save button learns from the check before a save.
struct BudgetCheck {
    // Where the window puts the focus after the message.
    enum class Focus { None, Site, Name, Date, Remark, Cell };

    bool ok = false;
    QString message; // shown with kPromptCaption and `icon`; empty when ok
    Prompt::Icon icon = Prompt::Icon::Information;
    Focus focus = Focus::None;
    int row = 0;    // grid row (from 1) for Focus::Cell
    int column = 0; // grid column for Focus::Cell
    // The header to save: fields trimmed, the date as "yyyy-mm-dd" and an
    // empty remark as "无" (the remark becomes "无" in the window even when
    // a later check fails).
    BudgetHeader header;
};

inline const QString kGapMessage = QStringLiteral("预算明细必须顺序填写不能空行或隔行填写！");

// The checks before a budget is saved, in their order; the first that fails
// gives the result. Lines are the grid rows from row 1. A line needs a 品名
// and a quantity that is a number other than 0; no line may follow an empty
// row; no two lines share 品名 and 规格.
BudgetCheck CheckBudgetInput(const BudgetHeader& header, const QList<GridRow>& rows);

} // namespace yq::budgets
