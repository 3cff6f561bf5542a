#pragma once

#include "db/db.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace yq {
struct Session;
}

namespace yq::people {

// The years the year boxes offer: from the first year they ever offered to
// next year. Any other year can be typed.
QStringList yearItems(int firstYear, const QDate& today);
QStringList monthItems();

// The month sheet: a line per site, department and person, the days 1 to 31
// (attendance plus overtime of the day; empty when the person has no row
// that day) and the line's total.
QString monthSheetFormat();
constexpr int kMonthSheetCols = 36;

struct MonthQuery {
    QString site;   // empty: every site of the user
    QString dept;   // empty: every department
    int year = 0;
    int month = 0;
    QString person; // empty: everyone
};
// Lines of 36 cells (序号, 工地名称, 部门, 姓名, days 1…31, 合计); nullopt when
// the statement failed.
std::optional<QList<QStringList>> monthSummary(Db& db, const Session& session, const MonthQuery& query);

// The year sheet of one site: a line per department and person, the months
// 1 to 12 (attendance plus overtime; empty for a month without rows) and
// the year's total.
QString yearSheetFormat();
constexpr int kYearSheetCols = 16;
struct YearQuery {
    QString site;
    QString dept;
    int year = 0;
};
std::optional<QList<QStringList>> yearSummary(Db& db, const Session& session, const YearQuery& query);

// Totals of a period within the user's sites; a bound left out is open.
struct PeriodQuery {
    QString site, dept, name;
    std::optional<QDate> from, to;
};
struct PeriodTotals {
    double present = 0, overtime = 0, leave = 0, sick = 0;
    double counted() const; // present plus overtime
};
std::optional<PeriodTotals> periodTotals(Db& db, const Session& session, const PeriodQuery& query);

// Deletes the attendance of the user's sites that matches the given site,
// department, year and month (each optional). Rows deleted, -1 on failure.
struct MonthDeletion {
    QString site, dept;
    std::optional<int> year, month;
};
int deleteAttendance(Db& db, const Session& session, const MonthDeletion& which);

} // namespace yq::people
