#pragma once

#include <QString>

namespace yq {
class WindowRegistry;
}

namespace yq::people {

inline const QString kEmployeeWindow = QStringLiteral("员工登记");
inline const QString kEmployeeQueryWindow = QStringLiteral("FrmTy");
inline const QString kAttendanceWindow = QStringLiteral("员工考勤管理");
inline const QString kYearSummaryWindow = QStringLiteral("FrmKqZhHz");
inline const QString kCrewWindow = QStringLiteral("FrmBzkq");

// FrmTy's arguments: 1 shows the employees found in the register's list
// (the ListGrid handed as "list"), 2 prints them.
inline const QString kEmpQueryMode = QStringLiteral("EmpQueryMode");
inline const QString kEmployeeList = QStringLiteral("list");

void registerPeopleWindows(WindowRegistry& registry);

} // namespace yq::people
