#include "office/files/staff_directory.h"

#include "db/db.h"
#include "db/dialect.h"
#include "print/work_table.h"
#include "session/session.h"

namespace yq::office {

namespace {

QStringList tradesOf(Db& db, const QString& site)
{
    QStringList trades;
    db.forEach(QStringLiteral("select distinct 工种 from 员工表 where 工地名称 = ?"), {site},
               [&](const QSqlQuery& q) { trades << q.value(0).toString(); });
    return trades;
}

} // namespace

QList<StaffSite> staffTree(Db& db, const Session& session)
{
    QStringList sites;
    const SqlClause scope = session.sites.in(QStringLiteral("工地名称"));
    db.forEach(QStringLiteral("select 工地名称 from 工地名称 where") + scope.sql, scope.args,
               [&](const QSqlQuery& q) { sites << q.value(0).toString(); });
    QList<StaffSite> tree;
    for (const QString& site : sites)
        tree.append({site, tradesOf(db, site)});
    return tree;
}

StaffSite staffSite(Db& db, const QString& site)
{
    return {site, tradesOf(db, site)};
}

SqlClause staffOfTrade(const QString& site, const QString& trade)
{
    return {QStringLiteral(" 工地名称 = ? and 工种 = ?"), {site, trade}};
}

SqlClause staffOfSite(const QString& site)
{
    return {QStringLiteral(" 工地名称 = ?"), {site}};
}

SqlClause staffOfAllSites(const Session& session)
{
    return session.sites.in(QStringLiteral("工地名称"));
}

SqlClause staffSearch(const Session& session, const QString& text)
{
    const SqlClause scope = session.sites.in(QStringLiteral("工地名称"));
    const QString pattern = dialect::containsPattern(text.trimmed());
    SqlClause c{QStringLiteral(" (姓名 like ? escape '\\' or 工地名称 like ? escape '\\') and") + scope.sql,
                {pattern, pattern}};
    c.args << scope.args;
    return c;
}

StaffListing listStaff(Db& db, const Session& session, const SqlClause& where)
{
    StaffListing out;
    out.ok = db.forEach(QStringLiteral("select 编号, 姓名, 电话, 工种, 到岗日期, 身份证, 工资类型, 基本工资, 工地名称, 银行,"
                                       " 银行帐号, 范围外打卡 from 员工表 where")
                            + where.sql,
                        where.args, [&](const QSqlQuery& q) {
                            QStringList row;
                            for (int i = 0; i < 12; ++i)
                                row << q.value(i).toString();
                            out.rows.append(row);
                        });
    if (!out.ok) {
        out.error = db.lastError();
        return out;
    }
    if (out.rows.isEmpty())
        return out;
    if (!MakeTempTable(db, session, QStringLiteral("员工表"))
        || db.exec(QStringLiteral("insert into %1 select * from 员工表 where").arg(session.printTable()) + where.sql,
                   where.args)
            < 0) {
        out.ok = false;
        out.error = db.lastError();
    }
    return out;
}

} // namespace yq::office
