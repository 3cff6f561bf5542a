#include "pickers/doc_query/query_filter.h"

#include "session/session.h"
#include "util/date_text.h"


namespace yq::docquery {

std::optional<SqlStatement> buildStatement(const Filter& filter, const BoxValues& values, const Session& session)
{
    QStringList parts;
    Args args;
    std::optional<SqlClause> warehouses;
    for (const Condition& c : filter.conditions) {
        if (c.cmp == Cmp::WarehouseInScope)
            warehouses = session.warehouses.in(c.column);
        const auto it = values.constFind(c.box);
        if (it == values.constEnd()) {
            if (c.cmp == Cmp::SiteOrScope) {
                const SqlClause scope = session.sites.in(c.column);
                parts << scope.sql.trimmed();
                args << scope.args;
            }
            continue;
        }
        const QString value = it->trimmed();
        switch (c.cmp) {
        case Cmp::Equal:
        case Cmp::SiteOrScope:
            parts << c.column + QStringLiteral("=?");
            args << value;
            break;
        case Cmp::DateFrom:
            parts << c.column + QStringLiteral(">=?");
            args << storedDateText(value);
            break;
        case Cmp::DateTo:
            parts << c.column + QStringLiteral("<=?");
            args << storedDateText(value);
            break;
        case Cmp::IsSet:
            parts << c.column + QStringLiteral("=1");
            break;
        case Cmp::NumberEqual:
        case Cmp::WarehouseInScope:
            parts << c.column + QStringLiteral("=?");
            args << value.toInt();
            break;
        }
    }
    if (session.djFindbz == 1 && !filter.ownColumn.isEmpty()) {
        parts << filter.ownColumn + QStringLiteral("=?");
        args << session.curUserName;
    }
    if (parts.isEmpty())
        return std::nullopt;
    if (warehouses) {
        parts << warehouses->sql.trimmed();
        args << warehouses->args;
    }
    return SqlStatement{filter.head + QStringLiteral(" where ") + parts.join(QStringLiteral(" and ")) + filter.tail,
                        args};
}

} // namespace yq::docquery
