#pragma once

#include "people/employee_import.h"

namespace yq {
class Db;
struct Session;
}

namespace yq::people {

// Attendance from the sheet "员工考勤表" of a workbook (.xls or .xlsx): one
// row per person and day below the headings, the cells by position (日期, 年,
// 月, 日, 工地名称, 部门, 姓名, 出勤, 事假, 病假, 加班), up to the first row
// whose 日期 is empty. The whole sheet is read and checked first, then
// written in one transaction. A 日期 that is no date, a 年/月/日 that is no
// whole number or disagrees with it, a figure that is no plain number, an
// empty 姓名, a site outside the user's sites, or a person-day that is stored
// already or stands twice in the sheet refuses the import, naming the row and
// column: nothing is written.
ImportOutcome importAttendance(Db& db, const Session& session, const QString& workbook);

} // namespace yq::people
