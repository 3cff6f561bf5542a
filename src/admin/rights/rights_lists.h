#pragma once

#include "admin/rights/rights_store.h"
#include "admin/rights/warehouse_codes.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <array>

namespace yq {

class Db;
class SiteScope;

// Every function of 系统功能表 under its category (index 1..14), in the
// table's order; functions of other categories are left out.
std::array<QStringList, kFunctionCategories + 1> loadFunctions(Db& db);

// The names of the sites in use (all of them, not only the user's own).
QStringList loadOpenSites(Db& db);

// Every warehouse, in the table's order.
QList<Warehouse> loadWarehouses(Db& db);

// What a user holds, as the rights lists tick it.
struct UserGrants {
    QStringList sites;                       // site grants in force (WJBz 1)
    QList<int> warehouses;                   // warehouse numbers
    QList<QPair<int, QString>> functions;    // category 1..14 and function name
};
UserGrants loadUserGrants(Db& db, const QString& personId);

// The user flags the users window shows; nothing when he has no row.
struct UserFlags {
    bool found = false;
    bool djFindbz = false;
    bool displayDp = false;
    bool attendanceOnly = false;   // Qxbz
};
UserFlags loadUserFlags(Db& db, const QString& personId);

} // namespace yq
