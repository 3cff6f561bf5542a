#include "materials/cost_reports/detail_report.h"

#include "db/db.h"
#include "lookups/lookups.h"
#include "print/work_table.h"
#include "session/scopes.h"
#include "session/session.h"
#include "util/date_text.h"

#include <QStringList>

namespace yq::costreports {

DetailOutcome fillDetailTable(Db& db, const Session& session, const DetailSource& source, const DetailFilter& filter)
{
    QStringList where;
    Args args;
    auto add = [&](const QString& sql, const Args& values) {
        where << sql;
        args += values;
    };
    const SqlClause scope = session.sites.in(QStringLiteral("工地名称"));
    add(scope.sql, scope.args);
    const QString project = filter.project.trimmed();
    const QString site = filter.site.trimmed();
    if (!site.isEmpty()) {
        add(QStringLiteral(" 工地名称 = ?"), {site});
    } else if (!project.isEmpty()) {
        const ProjectSites sites = SiteListOfProject(db, session, project);
        if (!sites.ok)
            return DetailOutcome::Failed;
        if (sites.sites.isEmpty())
            return DetailOutcome::NoProjectSites;
        const SqlClause in = sites.in(QStringLiteral("工地名称"));
        add(in.sql, in.args);
    }
    if (filter.paid == DetailFilter::Paid::Paid)
        add(QLatin1Char(' ') + source.paidTest, {});
    else if (filter.paid == DetailFilter::Paid::Unpaid)
        add(QLatin1Char(' ') + source.unpaidTest, {});
    if (!filter.party.trimmed().isEmpty())
        add(QLatin1Char(' ') + source.partyColumn + QStringLiteral(" = ?"), {filter.party.trimmed()});
    if (!filter.handler.trimmed().isEmpty())
        add(QStringLiteral(" 经办人 = ?"), {filter.handler.trimmed()});
    for (const auto& [text, op] : {std::pair{filter.start, ">="}, std::pair{filter.end, "<="}}) {
        if (text.trimmed().isEmpty())
            continue;
        const QString date = storedDate(text.trimmed());
        if (date.isEmpty())
            return DetailOutcome::BadDate;
        add(QStringLiteral(" 日期 %1 ?").arg(QLatin1String(op)), {date});
    }
    if (source.inForceOnly)
        add(QStringLiteral(" 状态 = 1"), {});
    if (!MakeTempTable(db, session, source.table))
        return DetailOutcome::Failed;
    const int n = db.exec(QStringLiteral("insert into %1 select * from %2 where%3 order by %4")
                              .arg(session.printTable(), source.table, where.join(QStringLiteral(" and")),
                                   source.orderBy),
                          args);
    if (n < 0)
        return DetailOutcome::Failed;
    return n == 0 ? DetailOutcome::Empty : DetailOutcome::Filled;
}

QString detailPeriod(const DetailFilter& filter)
{
    return QStringLiteral("统计日期：") + storedDateText(filter.start.trimmed()) + QStringLiteral("至") +
           storedDateText(filter.end.trimmed());
}

} // namespace yq::costreports
