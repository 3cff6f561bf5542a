#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace yq {
class Db;
struct Session;
}

namespace yq::people {

// The attendance rows the detail print lists: the user's sites, narrowed by
// the month tab's boxes as they stand (each optional).
struct DetailQuery {
    QString site, dept, person;
    std::optional<int> year, month;
};
// Copies them, by 日期, into the user's work table (the columns 日期, 工地名称,
// 部门, 姓名, 出勤, 事假, 病假, 加班, 签到位置, 签到时间, 签退位置, 签退时间 of
// 员工考勤表). The rows copied, -1 on failure.
int fillDetailPrint(Db& db, const Session& session, const DetailQuery& query);

// The work table of the month sheet print: 工地名称, 部门, 姓名, "1" … "31",
// 合计, one row per sheet line (序号 left out; an empty day stays empty).
// Lines as the month summary gives them. The rows copied, -1 on failure.
int fillMonthPrint(Db& db, const Session& session, const QList<QStringList>& lines);
// The same for the year sheet: 部门, 姓名, "1" … "12", 合计.
int fillYearPrint(Db& db, const Session& session, const QList<QStringList>& lines);

} // namespace yq::people
