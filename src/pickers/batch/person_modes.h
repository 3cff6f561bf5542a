#pragma once

#include <QList>
#include <QString>

namespace yq::batch {

// The three lists of the selection dialog 批量选取Person.
enum class PersonLayout {
    Employees,  // "编号" (" " + 编号), "部门" (工种), "姓名" (姓名)
    Codes,      // warehouses: "编号" (" " + 编号), "名称" (名称)
    Sites,      // "工地编号" (" " + 工地编号), "工地名称" (工地名称)
};

// What the confirm writes.
enum class PersonRule {
    FirstToText,     // the uppermost ticked row's column 1 into the text target
    AttendanceRows,  // every ticked row appended to the attendance grid: 工种, 姓名, "1", "0", "0", "0"
    StaffRows,       // every ticked row appended to the saving-staff grid: the grid's row count, 工种, " " + 编号, 姓名
    SiteNames,       // every ticked row's site name, handed back as one list
};

// A control of an opening window that the mode fills, and the button there
// that opens the dialog. A mode that several windows open has one entry per
// window; the opener passes its own control as the target.
struct PersonTarget {
    QString window;
    QString button;
    QString control;
};

struct PersonMode {
    int mode = 0;
    PersonLayout layout = PersonLayout::Sites;
    PersonRule rule = PersonRule::FirstToText;
    QList<PersonTarget> targets;

    // Every rule but the uppermost-row one writes all ticked rows.
    bool allRows() const { return rule != PersonRule::FirstToText; }
    // The dialog closes after a confirm, except while staff are taken one
    // after another.
    bool closesAfterConfirm() const { return rule != PersonRule::StaffRows; }
};

// The 99 modes, by mode number.
const QList<PersonMode>& personModes();
// nullptr for a number without an entry.
const PersonMode* personMode(int mode);
// The list a mode shows; numbers without an entry show sites, except the
// warehouse numbers 89 to 93.
PersonLayout personLayout(int mode);

} // namespace yq::batch
