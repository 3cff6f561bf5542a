#include "people/attendance_summaries.h"

#include "people/typed_values.h"
#include "session/session.h"
#include "util/numbers.h"

#include <QMap>
#include <QSqlQuery>

namespace yq::people {

namespace {

// " and <column> = ?" for a value that is not blank.
void equalIfGiven(QString& sql, Args& args, const QString& column, const QString& value)
{
    if (value.trimmed().isEmpty())
        return;
    sql += QStringLiteral(" and ") + column + QStringLiteral(" = ?");
    args << value.trimmed();
}

// The where clause every attendance read starts from: the user's sites.
std::pair<QString, Args> withinSites(const Session& session)
{
    const SqlClause mine = session.sites.in(QStringLiteral("工地名称"));
    return {QStringLiteral(" where") + mine.sql, mine.args};
}

} // namespace

QStringList yearItems(int firstYear, const QDate& today)
{
    QStringList out;
    for (int y = firstYear; y <= today.year() + 1; ++y)
        out << QString::number(y);
    return out;
}

QStringList monthItems()
{
    QStringList out;
    for (int m = 1; m <= 12; ++m)
        out << QString::number(m);
    return out;
}

QString monthSheetFormat()
{
    QString f = QStringLiteral("^序号|工地名称|^部门|^姓名");
    for (int d = 1; d <= 31; ++d)
        f += QStringLiteral("|^") + QString::number(d);
    return f + QStringLiteral("|^合计");
}

std::optional<QList<QStringList>> monthSummary(Db& db, const Session& session, const MonthQuery& query)
{
    auto [sql, args] = withinSites(session);
    equalIfGiven(sql, args, QStringLiteral("工地名称"), query.site);
    equalIfGiven(sql, args, QStringLiteral("部门"), query.dept);
    sql += QStringLiteral(" and 年 = ? and 月 = ?");
    args << query.year << query.month;
    equalIfGiven(sql, args, QStringLiteral("姓名"), query.person);
    // One grouped read: a person's day is the sum of all its rows.
    const QString select = QStringLiteral(
        "select 工地名称, 部门, 姓名, 日, sum(coalesce(出勤, 0) + coalesce(加班, 0)) from 员工考勤表") + sql +
        QStringLiteral(" group by 工地名称, 部门, 姓名, 日 order by 工地名称, 部门, 姓名, 日");
    QList<QStringList> lines;
    QList<double> totals;
    QString lastSite, lastDept, lastName;
    const bool ok = db.forEach(select, args, [&](const QSqlQuery& q) {
        const QString site = q.value(0).toString(), dept = q.value(1).toString(), name = q.value(2).toString();
        if (lines.isEmpty() || site != lastSite || dept != lastDept || name != lastName) {
            QStringList line(kMonthSheetCols);
            line[0] = QString::number(lines.size() + 1);
            line[1] = site;
            line[2] = dept;
            line[3] = name;
            lines << line;
            totals << 0;
            lastSite = site, lastDept = dept, lastName = name;
        }
        const QVariant day = q.value(3);
        const int d = day.toInt();
        if (day.isNull() || d < 1 || d > 31)
            return;
        const double v = round15(q.value(4).toDouble());
        lines.last()[d + 3] = figureText(v);
        totals.last() += v;
    });
    if (!ok)
        return std::nullopt;
    for (int i = 0; i < lines.size(); ++i)
        lines[i][kMonthSheetCols - 1] = figureText(round15(totals[i]));
    return lines;
}

QString yearSheetFormat()
{
    QString f = QStringLiteral("^序号|^部门|^姓名");
    for (int m = 1; m <= 12; ++m)
        f += QStringLiteral("|^%1月").arg(m);
    return f + QStringLiteral("|^合计");
}

std::optional<QList<QStringList>> yearSummary(Db& db, const Session& session, const YearQuery& query)
{
    auto [sql, args] = withinSites(session);
    sql += QStringLiteral(" and 工地名称 = ?");
    args << query.site.trimmed();
    equalIfGiven(sql, args, QStringLiteral("部门"), query.dept);
    sql += QStringLiteral(" and 年 = ?");
    args << query.year;
    const QString select = QStringLiteral(
        "select 部门, 姓名, 月, sum(coalesce(出勤, 0) + coalesce(加班, 0)) from 员工考勤表") + sql +
        QStringLiteral(" group by 部门, 姓名, 月 order by 部门, 姓名, 月");
    QList<QStringList> lines;
    QList<double> totals;
    QString lastDept, lastName;
    const bool ok = db.forEach(select, args, [&](const QSqlQuery& q) {
        const QString dept = q.value(0).toString(), name = q.value(1).toString();
        if (lines.isEmpty() || dept != lastDept || name != lastName) {
            QStringList line(kYearSheetCols);
            line[0] = QString::number(lines.size() + 1);
            line[1] = dept;
            line[2] = name;
            lines << line;
            totals << 0;
            lastDept = dept, lastName = name;
        }
        const QVariant month = q.value(2);
        const int m = month.toInt();
        if (month.isNull() || m < 1 || m > 12)
            return;
        const double v = round15(q.value(3).toDouble());
        lines.last()[m + 2] = figureText(v);
        totals.last() += v;
    });
    if (!ok)
        return std::nullopt;
    for (int i = 0; i < lines.size(); ++i)
        lines[i][kYearSheetCols - 1] = figureText(round15(totals[i]));
    return lines;
}

double PeriodTotals::counted() const
{
    return round15(present + overtime);
}

std::optional<PeriodTotals> periodTotals(Db& db, const Session& session, const PeriodQuery& query)
{
    auto [sql, args] = withinSites(session);
    equalIfGiven(sql, args, QStringLiteral("工地名称"), query.site);
    equalIfGiven(sql, args, QStringLiteral("部门"), query.dept);
    equalIfGiven(sql, args, QStringLiteral("姓名"), query.name);
    if (query.from) {
        sql += QStringLiteral(" and 日期 >= ?");
        args << dateText(*query.from);
    }
    if (query.to) {
        sql += QStringLiteral(" and 日期 <= ?");
        args << dateText(*query.to);
    }
    db.keepAlive();
    const Rows r = db.rows(QStringLiteral("select sum(出勤), sum(加班), sum(事假), sum(病假) from 员工考勤表") + sql, args);
    if (!r.ok || r.empty())
        return std::nullopt;
    // A sum over no rows is null: shown as 0.
    return PeriodTotals{round15(r[0].value(0).toDouble()), round15(r[0].value(1).toDouble()),
                        round15(r[0].value(2).toDouble()), round15(r[0].value(3).toDouble())};
}

int deleteAttendance(Db& db, const Session& session, const MonthDeletion& which)
{
    auto [sql, args] = withinSites(session);
    equalIfGiven(sql, args, QStringLiteral("工地名称"), which.site);
    equalIfGiven(sql, args, QStringLiteral("部门"), which.dept);
    if (which.year) {
        sql += QStringLiteral(" and 年 = ?");
        args << *which.year;
    }
    if (which.month) {
        sql += QStringLiteral(" and 月 = ?");
        args << *which.month;
    }
    db.keepAlive();
    return db.exec(QStringLiteral("delete from 员工考勤表") + sql, args);
}

} // namespace yq::people
