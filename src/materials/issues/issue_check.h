#pragma once

#include "materials/issues/issue_note.h"
#include "seams/prompt.h"

#include <QString>

namespace yq::issues {

// Where the two issue windows differ in their checks before a save.
struct IssueCheckRules {
    // The box that takes the focus when the site is empty: the issue window
    // sends it to the receiving unit, the borrowing window to the site.
    bool siteFocusOnSite = false;
    // Whether line cells are compared trimmed (the issue window) or as they
    // stand (the borrowing window).
    bool trimCells = true;
    // Returns refuse a quantity of 0 or less: a negative return would take
    // stock out without an audit.
    bool positiveQuantity = false;
};

struct IssueCheck {
    enum class Focus { None, Site, Unit, Stage, Picker, Date, Remark };
    bool ok = false;
    QString message;
    Prompt::Icon icon = Prompt::Icon::Information;
    Focus focus = Focus::None;
    int row = 0;  // the line to select (from 1), 0: none
    QString date; // the date as stored ("yyyy-mm-dd") when ok
};

inline const QString kQtyNotPositive = QStringLiteral("出库数量不能为0或负数！");
inline const QString kGapMessage = QStringLiteral("入库明细必须顺序填写不能空行或隔行填写！");

// The checks before an issue note is saved, in their order; the first that
// fails gives the result. Lines are the grid rows from row 1. No filled row
// may stand below an empty warehouse cell, however many empty rows lie
// between; duplicates are the same trimmed (warehouse, 品名, 规格).
IssueCheck validateIssueNote(const IssueHeader& header, const QList<GridRow>& rows,
                             const IssueCheckRules& rules = {});

} // namespace yq::issues
