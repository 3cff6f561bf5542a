#pragma once

// What the people tests start from: two sites of the user and one of
// another, the departments, a session over the user's sites, and helpers
// that write and read attendance rows.
#include "db/db.h"
#include "session/session.h"
#include "sheets/xlsx_writer.h"

#include <QDate>
#include <QStringList>
#include <QVariantList>

namespace yq::test {

inline const QString kEast = QStringLiteral("东区一标");
inline const QString kWest = QStringLiteral("西区二标");
inline const QString kOther = QStringLiteral("北区");

inline bool seedPeopleBasics(Db& db)
{
    return db.exec("insert into 工地名称 (工地编号, 工地名称) values (1, '东区一标'), (2, '西区二标'), (3, '北区')") == 3
        && db.exec("insert into 工种 (编号, 名称) values (1, '木工'), (2, '瓦工'), (3, '电工')") == 3;
}

// A user of the two sites; not the super-user unless named so.
inline Session peopleSession(const QString& user = QStringLiteral("王工"))
{
    Session s;
    s.curUserId = QStringLiteral("020001");
    s.curUserName = user;
    s.sites = SiteScope({kEast, kWest});
    return s;
}

// One attendance row as the day sheet writes it.
inline bool addAttendance(Db& db, const QString& site, const QString& dept, const QString& name, const QDate& day,
                          double present, double overtime = 0, double leave = 0, double sick = 0)
{
    return db.exec("insert into 员工考勤表 (日期, 年, 月, 日, 工地名称, 部门, 姓名, 出勤, 事假, 病假, 加班, 签到时间, 签到位置, "
                   "签退时间, 签退位置) values (?,?,?,?,?,?,?,?,?,?,?,'','','','')",
                   {day.toString("yyyy-MM-dd"), day.year(), day.month(), day.day(), site, dept, name, present, leave,
                    sick, overtime})
        == 1;
}

// A workbook of one sheet: the heading row, then the rows given (text
// cells; plain numbers go in as numbers).
inline QString writeBook(const QString& path, const QString& sheet, const QStringList& head,
                         const QList<QStringList>& rows)
{
    const QList<QStringList> all = QList<QStringList>{head} + rows;
    writeXlsx(path, sheet, int(all.size()), int(head.size()), [&](int r, int c) { return all[r].value(c); });
    return path;
}

inline int count(Db& db, const QString& sql, const QVariantList& args = {})
{
    return db.firstValue(sql, args).toInt();
}

} // namespace yq::test
