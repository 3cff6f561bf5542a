#include "materials/reports/movement_filter.h"

#include "db/db.h"
#include "db/identifiers.h"
#include "lookups/lookups.h"
#include "print/work_table.h"
#include "session/session.h"
#include "util/date_text.h"

namespace yq {

namespace {

void add(SqlClause& where, const QString& sql, const Args& args = {})
{
    if (!where.sql.isEmpty())
        where.sql += QStringLiteral(" and ");
    where.sql += sql.trimmed();
    where.args += args;
}

void addEquals(SqlClause& where, const QString& column, const QVariant& value)
{
    add(where, column + QStringLiteral(" = ?"), {value});
}

bool safeColumns(const MovementFilter& filter, const MovementFilter::Columns& c)
{
    for (const QString& name : {c.site, c.date, c.maker})
        if (!isSafeIdentifier(name))
            return false;
    for (const QString& name : {c.status, c.payFlag, c.payOnSpot, c.returnFlag})
        if (!name.isEmpty() && !isSafeIdentifier(name))
            return false;
    for (const auto& box : filter.boxes)
        if (!isSafeIdentifier(box.first))
            return false;
    return true;
}

} // namespace

MovementWhere buildMovementWhere(Db& db, const Session& session, const MovementFilter& filter,
                                 const MovementFilter::Columns& c)
{
    MovementWhere result;
    if (!safeColumns(filter, c))
        return result;
    SqlClause& where = result.where;
    if (!c.status.isEmpty())
        add(where, c.status + QStringLiteral(" = 1"));

    // A chosen site beats the project; the user's scope always applies.
    const QString site = filter.site.trimmed();
    const QString project = filter.project.trimmed();
    if (!site.isEmpty()) {
        addEquals(where, c.site, site);
    } else if (!project.isEmpty()) {
        const ProjectSites sites = SiteListOfProject(db, session, project);
        if (!sites.ok)
            return result;
        if (sites.sites.isEmpty()) {
            result.outcome = MovementWhere::Outcome::NoProjectSites;
            return result;
        }
        const SqlClause in = sites.in(c.site);
        add(where, in.sql, in.args);
    }
    const SqlClause scope = session.sites.in(c.site);
    add(where, scope.sql, scope.args);

    for (const auto& [column, text] : filter.boxes)
        if (!text.trimmed().isEmpty())
            addEquals(where, column, text.trimmed());

    if (!c.payFlag.isEmpty()) {
        switch (filter.payment) {
        case MovementFilter::Payment::Paid: addEquals(where, c.payFlag, QStringLiteral("已付")); break;
        case MovementFilter::Payment::Unpaid: addEquals(where, c.payFlag, QStringLiteral("未付")); break;
        case MovementFilter::Payment::OnSpot:
            if (!c.payOnSpot.isEmpty())
                add(where, c.payOnSpot + QStringLiteral(" = 1"));
            break;
        case MovementFilter::Payment::All: break;
        }
    }
    if (filter.returnsOnly && !c.returnFlag.isEmpty())
        add(where, c.returnFlag + QStringLiteral(" = 1"));

    // Dates are stored as "yyyy-mm-dd" text, so bounds compare textually.
    if (!filter.startDate.trimmed().isEmpty()) {
        result.startDate = storedDate(filter.startDate.trimmed());
        if (result.startDate.isEmpty()) {
            result.outcome = MovementWhere::Outcome::BadStartDate;
            return result;
        }
        add(where, c.date + QStringLiteral(" >= ?"), {result.startDate});
    }
    if (!filter.endDate.trimmed().isEmpty()) {
        result.endDate = storedDate(filter.endDate.trimmed());
        if (result.endDate.isEmpty()) {
            result.outcome = MovementWhere::Outcome::BadEndDate;
            return result;
        }
        add(where, c.date + QStringLiteral(" <= ?"), {result.endDate});
    }

    if (session.djFindbz == 1)
        addEquals(where, c.maker, session.curUserName);

    result.outcome = MovementWhere::Outcome::Ok;
    return result;
}

int fillMovementWorkTable(Db& db, const Session& session, const QString& table, const QStringList& columns,
                          const SqlClause& where, const QString& orderBy)
{
    if (!MakeTempTableOf(db, session, table, columns))
        return -1;
    if (!orderBy.isEmpty() && !isSafeIdentifier(orderBy))
        return -1;
    const QString list = columns.join(QLatin1Char(','));
    QString sql = QStringLiteral("insert into %1 (%2) select %2 from %3").arg(session.printTable(), list, table);
    if (!where.sql.isEmpty())
        sql += QStringLiteral(" where ") + where.sql;
    if (!orderBy.isEmpty())
        sql += QStringLiteral(" order by ") + orderBy;
    return db.exec(sql, where.args);
}

QString movementPeriodText(const MovementWhere& where)
{
    return QStringLiteral("统计日期：%1至%2").arg(where.startDate, where.endDate);
}

} // namespace yq
