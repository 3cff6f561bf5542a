#include "admin/rights/rights_lists.h"

#include "db/db.h"

#include <QSqlQuery>

namespace yq {

namespace {

// A flag column read as a number; null or text that is no number counts as 0.
bool flagOf(const QSqlRecord& row, const QString& column)
{
    return row.value(column).toString().trimmed().toInt() == 1;
}

} // namespace

std::array<QStringList, kFunctionCategories + 1> loadFunctions(Db& db)
{
    std::array<QStringList, kFunctionCategories + 1> lists;
    db.forEach(QStringLiteral("select FunctionName, FunctionType from 系统功能表 order by functionid"), {},
               [&](const QSqlQuery& q) {
                   const int type = q.value(1).toInt();
                   if (type >= 1 && type <= kFunctionCategories)
                       lists[type] << q.value(0).toString();
               });
    return lists;
}

QStringList loadOpenSites(Db& db)
{
    QStringList sites;
    db.forEach(QStringLiteral("select 工地名称 from 工地名称 where 完结标志 = 1"), {},
               [&](const QSqlQuery& q) { sites << q.value(0).toString(); });
    return sites;
}

QList<Warehouse> loadWarehouses(Db& db)
{
    QList<Warehouse> out;
    db.forEach(QStringLiteral("select 编号, 名称 from 库房信息表"), {},
               [&](const QSqlQuery& q) { out.append({q.value(0).toInt(), q.value(1).toString()}); });
    return out;
}

UserGrants loadUserGrants(Db& db, const QString& personId)
{
    UserGrants g;
    db.forEach(QStringLiteral("select QxType, QxName, WJBz from 用户权限分拆表 where UserID = ?"), {personId},
               [&](const QSqlQuery& q) {
                   const int type = q.value(0).toInt();
                   if (type == 1 && q.value(2).toInt() == 1)
                       g.sites << q.value(1).toString();
                   else if (type == 2)
                       g.warehouses << q.value(1).toString().trimmed().toInt();
               });
    db.forEach(QStringLiteral("select 功能类别, 功能名称 from 用户权限明细表 where 用户编号 = ?"), {personId},
               [&](const QSqlQuery& q) {
                   const int category = q.value(0).toInt();
                   if (category >= 1 && category <= kFunctionCategories)
                       g.functions.append({category, q.value(1).toString()});
               });
    return g;
}

UserFlags loadUserFlags(Db& db, const QString& personId)
{
    db.keepAlive();
    const Rows r = db.rows(QStringLiteral("select DjFindbz, DisplayDp, Qxbz from 用户表 where PersonID = ?"), {personId});
    if (r.empty())
        return {};
    return {true, flagOf(r[0], QStringLiteral("DjFindbz")), flagOf(r[0], QStringLiteral("DisplayDp")),
            flagOf(r[0], QStringLiteral("Qxbz"))};
}

} // namespace yq
