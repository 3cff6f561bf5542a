#include "app/classic/query_conditions.h"

#include "session/session.h"

namespace yq {

namespace {

// Suppliers of one role: the role's flag is a "1" at its place in 类别.
ConditionList suppliers(const QString& pattern)
{
    return {QStringLiteral("select 供应商名称 from 原材料供应商 where 类别 like ?"), {pattern}};
}

ConditionList sitesOf(const Session& session)
{
    const SqlClause clause = session.sites.in(QStringLiteral("工地名称"));
    return {QStringLiteral("select 工地名称 from 工地名称 where") + clause.sql, clause.args};
}

ConditionList materialNames()
{
    return {QStringLiteral("select distinct 品名 from 材料信息"), {}};
}

} // namespace

std::optional<ConditionList> conditionList(const QString& queryType, const QString& combo, const Session& session)
{
    const bool receipts = queryType == QStringLiteral("材料入库查询");
    const bool direct = queryType == QStringLiteral("材料直进直出查询");
    const bool rental = queryType == QStringLiteral("租赁周转材料查询");
    if (!receipts && !direct && !rental)
        return std::nullopt;
    if (combo == QLatin1String("Combo1(0)")) {
        if (receipts)
            return suppliers(QStringLiteral("1___"));
        if (direct)
            return ConditionList{QStringLiteral("select 承包商名称 from 承包商"), {}};
        return suppliers(QStringLiteral("__1_"));
    }
    if (combo == QLatin1String("Combo1(2)")) {
        if (rental)
            return ConditionList{QStringLiteral("select distinct 品名 from 材料信息 where 类别 = '租赁材料'"), {}};
        return materialNames();
    }
    if (combo == QLatin1String("Combo1(3)")) {
        if (rental)
            return std::nullopt;
        return sitesOf(session);
    }
    if (combo == QLatin1String("CmbGD")) {
        if (receipts)
            return ConditionList{QStringLiteral("select 姓名 from 员工表"), {}};
        if (direct)
            return suppliers(QStringLiteral("1___"));
        return sitesOf(session);
    }
    return std::nullopt;
}

} // namespace yq
