#pragma once

#include "db/backend.h"
#include "session/scopes.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QSqlQuery;

namespace yq {
class Db;
struct Session;
}

namespace yq::batch {

// The list a batch picker shows: a fixed select of the program, narrowed by
// conditions whose values are bound. The keyword box narrows it further to
// the rows in which one of the keyword columns contains the typed text.
struct ListSource {
    QString select;                 // "select … from …"
    QList<SqlClause> conditions;    // joined with "and" into the where clause
    QString orderBy;                // order of the first fill; empty: as the database gives them
    QStringList keywordColumns;     // expressions tested with a case-insensitive contains
    bool keywordWildcards = false;  // "%" and "_" typed keep their LIKE meaning
    QString filteredOrderBy;        // order of a filtered list; empty: orderBy
};

// The statement of the list, or with a keyword (trimmed first; an empty one
// still asks the keyword columns for a value) the filtered list.
SqlClause listQuery(Backend backend, const ListSource& source, const std::optional<QString>& keyword = std::nullopt);

// Checks the connection, runs the list (filtered when a keyword is given)
// and hands each record to `row` as it streams. False when it failed.
bool readList(Db& db, const ListSource& source, const std::optional<QString>& keyword,
              const std::function<void(const QSqlQuery&)>& row);

// Sites of the user's site scope: 工地编号, 工地名称; keyword on 工地名称.
ListSource siteList(const Session& session);
// Warehouses of the user's warehouse scope (none when he has none): 编号, 名称;
// keyword on 名称.
ListSource warehouseList(const Session& session);
// Every employee: 编号, 工种, 姓名; keyword on 姓名 or 工种.
ListSource employeeList();
// The employees of one site and, when `trade` is not blank, of that trade.
ListSource employeesOfSite(const QString& site, const QString& trade = {});

// Stock rows of 材料规格表 (编号, 类别, 类别2, 品名, 规格, 单位, 单位平均价格,
// 数量); keyword on 品名, 编号 or 类别2, its wildcards kept, a filtered
// list ordered by 类别2, 品名.
struct StockFilter {
    QString category;               // 类别; empty: every category
    QString category2;              // 类别2; empty: every second-level category
    std::optional<int> warehouse;   // one warehouse; otherwise the user's warehouses
    enum class Order { None, ByName, ByCategory2Name } order = Order::None;
};
ListSource stockList(const Session& session, const StockFilter& filter);

// Makes a list searchable as the material lists are: the keyword on 品名,
// 编号 (compared as text) or 类别2, its wildcards kept, a filtered list
// ordered by 类别2, 品名.
void searchAsMaterials(ListSource& source);

// The entries of the material-name register 材料品名表 (distinct 品名, 编号,
// 类别, 类别2) by 类别, 类别2, 品名; keyword as for stock rows.
ListSource materialNameList();

} // namespace yq::batch
