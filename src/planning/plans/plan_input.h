#pragma once

#include "planning/plans/plan_lines.h"
#include "seams/prompt.h"

#include <QList>
#include <QString>

namespace yq::plans {

// What the save key learns from the checks before a save.
struct PlanCheck {
    enum class Focus { None, Name, Date, Remark, Cell };

    bool ok = false;
    QString message; // shown with the caption "砚桥云提示" and `icon`
    Prompt::Icon icon = Prompt::Icon::Information;
    Focus focus = Focus::None;
    int row = 0;    // grid row (from 1) for Focus::Cell
    int column = 0;
    // The header to save: fields trimmed, the date "yyyy-mm-dd", an empty
    // remark "无".
    PlanHeader header;
};

inline const QString kLinesFirstMessage = QStringLiteral("入库明细必须顺序填写不能空行或隔行填写！");
inline const QString kPlanGapMessage = QStringLiteral("计划明细必须顺序填写不能空行或隔行填写！");

// The checks before a plan is saved, in their order; the first that fails
// gives the result. A line needs a 品名 and a quantity that is a plain number
// above 0, an arrival date that is a date (or none); no line may follow an
// empty row; no two lines share (类别, 品名, 规格). The budget remainder is
// checked apart (plan_budget.h).
PlanCheck validatePlan(const PlanHeader& header, const QList<GridRow>& rows);

// The first line (from 1) whose material (类别, 品名, 规格, trimmed) an
// earlier line has, with the message for it; 0 and no message when every
// material is listed once. Lines without a key (all three empty) are skipped.
struct DuplicateLine {
    int row = 0;
    QString message;
};
DuplicateLine checkDuplicateLines(const QList<GridRow>& rows);

} // namespace yq::plans
