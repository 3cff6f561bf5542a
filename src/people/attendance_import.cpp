#include "people/attendance_import.h"

#include "db/db.h"
#include "db/dialect.h"
#include "db/statement.h"
#include "db/transaction.h"
#include "people/people_texts.h"
#include "people/sheet_rows.h"
#include "people/typed_values.h"
#include "session/session.h"
#include "sheets/sheet_reader.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>

#include <map>
#include <set>

namespace yq::people {

namespace {

const QStringList kHeads = {QStringLiteral("日期"), QStringLiteral("年"),   QStringLiteral("月"),
                            QStringLiteral("日"),   QStringLiteral("工地名称"), QStringLiteral("部门"),
                            QStringLiteral("姓名"), QStringLiteral("出勤"), QStringLiteral("事假"),
                            QStringLiteral("病假"), QStringLiteral("加班")};
enum Col { Day = 0, Year, Month, DayOfMonth, Site, Dept, Name, Present, Leave, Sick, Overtime };

struct Line {
    int row = 0; // sheet row
    QDate day;
    QString site, dept, name;
    double figures[4] = {0, 0, 0, 0};
};

using PersonDay = std::tuple<QString, QString, QString, QString>; // 日期, 工地名称, 部门, 姓名

} // namespace

ImportOutcome importAttendance(Db& db, const Session& session, const QString& workbook)
{
    const SheetResult read = readSheet(workbook, QStringLiteral("员工考勤表"));
    if (!read.ok())
        return {false, 0, read.message};
    const SheetTable& t = read.table;
    const SheetRefusal refuse(QStringLiteral("员工考勤表"), kHeads);

    QList<Line> lines;
    std::set<PersonDay> inSheet;
    // The days of each site, to read what is stored and to lock.
    std::map<QString, std::set<QString>> siteDays;
    for (int r = 1; r < t.rowCount(); ++r) {
        const QString dayText = t.text(r, Day).trimmed();
        if (dayText.isEmpty())
            break;
        Line line;
        line.row = r;
        line.day = readTypedDate(dayText);
        if (!line.day.isValid())
            return {false, 0, refuse(r, Day, QStringLiteral("“%1”不是日期").arg(dayText))};
        const int parts[3] = {line.day.year(), line.day.month(), line.day.day()};
        for (int c = Year; c <= DayOfMonth; ++c) {
            const std::optional<double> v = plainCellNumber(t.text(r, c));
            if (!v || *v != double(parts[c - Year]))
                return {false, 0, refuse(r, c, QStringLiteral("“%1”与日期%2不符").arg(t.text(r, c), dateText(line.day)))};
        }
        line.site = t.text(r, Site);
        if (!session.sites.contains(line.site))
            return {false, 0, refuse(r, Site, QStringLiteral("“%1”不在您管理的工地之内").arg(line.site))};
        line.dept = t.text(r, Dept);
        line.name = t.text(r, Name);
        if (line.name.trimmed().isEmpty())
            return {false, 0, refuse(r, Name, QStringLiteral("姓名不能为空"))};
        for (int c = Present; c <= Overtime; ++c) {
            const std::optional<double> v = figureCell(t.text(r, c));
            if (!v)
                return {false, 0, refuse.notANumber(r, c, t.text(r, c))};
            line.figures[c - Present] = *v;
        }
        const PersonDay key{dateText(line.day), line.site, line.dept, line.name};
        if (!inSheet.insert(key).second)
            return {false, 0, refuse(r, Name, QStringLiteral("%1在%2的考勤在表中重复").arg(line.name, dateText(line.day)))};
        siteDays[line.site].insert(dateText(line.day));
        lines << line;
    }

    db.keepAlive();
    Transaction tx(db);
    if (!tx.ok())
        return {false, 0, kDbFailed};
    // The day sheet holds the same keys while it saves; taken in one order.
    for (const auto& [site, days] : siteDays)
        for (const QString& day : days)
            if (!dialect::lockForTransaction(db, QStringLiteral("员工考勤表|%1|%2").arg(site, day)))
                return {false, 0, kDbFailed};
    std::set<PersonDay> stored;
    for (const auto& [site, days] : siteDays) {
        if (!db.forEach(QStringLiteral("select 日期, 部门, 姓名 from 员工考勤表 where 工地名称 = ? and 日期 >= ? and 日期 <= ?"),
                        {site, *days.begin(), *days.rbegin()}, [&](const QSqlQuery& q) {
                            stored.insert({q.value(0).toString(), site, q.value(1).toString(), q.value(2).toString()});
                        }))
            return {false, 0, kDbFailed};
    }
    for (const Line& line : lines)
        if (stored.count({dateText(line.day), line.site, line.dept, line.name}))
            return {false, 0, refuse(line.row, Name, QStringLiteral("%1在%2的考勤已经存在").arg(line.name, dateText(line.day)))};
    Statement insert(db, QStringLiteral("insert into 员工考勤表 (日期, 年, 月, 日, 工地名称, 部门, 姓名, 出勤, 事假, 病假, 加班) "
                                        "values (?,?,?,?,?,?,?,?,?,?,?)"));
    for (const Line& line : lines) {
        if (insert.exec({dateText(line.day), line.day.year(), line.day.month(), line.day.day(), line.site, line.dept,
                         line.name, line.figures[0], line.figures[1], line.figures[2], line.figures[3]}) != 1)
            return {false, 0, kDbFailed};
    }
    if (!tx.commit())
        return {false, 0, kDbFailed};
    return {true, int(lines.size()), kImportDone};
}

} // namespace yq::people
