#include "materials/lending/lend_query.h"

#include "session/session.h"

namespace yq::lending {

SqlClause lendCondition(const Session& session, const LendFilter& f)
{
    QStringList terms;
    Args args;
    if (f.site.trimmed().isEmpty()) {
        const SqlClause scope = session.sites.in(QStringLiteral("工地名称"));
        terms << scope.sql;
        args << scope.args;
    } else {
        terms << QStringLiteral(" 工地名称 = ?");
        args << f.site.trimmed();
    }
    const QList<std::pair<QString, QString>> equal = {
        {QStringLiteral("承包商名称"), f.department}, {QStringLiteral("编号"), f.number},
        {QStringLiteral("品名"), f.name},             {QStringLiteral("规格"), f.spec},
        {QStringLiteral("经手人"), f.borrower},       {QStringLiteral("归还人"), f.returner},
        {QStringLiteral("归还标志"), f.flag},         {QStringLiteral("日期"), f.lendDate},
        {QStringLiteral("归还日期"), f.returnDate}};
    for (const auto& [column, value] : equal) {
        if (value.trimmed().isEmpty())
            continue;
        terms << QStringLiteral(" %1 = ?").arg(column);
        args << value.trimmed();
    }
    return {QStringLiteral(" where") + terms.join(QStringLiteral(" and")), args};
}

} // namespace yq::lending
