#pragma once

#include "db/db.h"
#include "session/scopes.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace yq {

class Prompt;
struct Session;

// Master tables whose 编号 can be looked up by name.
enum class NoByName {
    Party,     // 分包商 by 分包商名称, name as given
    ClaimItem, // 项目表 by 项目名称, name as given
    Warehouse, // 库房信息表 by 名称, name as given
    Supplier,  // 原材料供应商 by 供应商名称, name trimmed (the vehicle, ledger and price windows mean the supplier too)
};

// Master tables whose name can be looked up by 编号.
enum class NameByNo {
    Party,          // 分包商.分包商名称
    ContractChange, // 合同变更表.项目名称
    Warehouse,      // 库房信息表.名称, the number read as a decimal ("007" finds 7); no message when missing
};

// 编号 of the first row of that name. Empty text when there is none, after
// telling the user "数据库中不存在信息，请核实！". nullopt when the query
// itself failed: the caller decides what that means. Shows a message, so
// call it before a transaction, never inside one.
std::optional<QString> GetNoByName(Db& db, Prompt& prompt, NoByName kind, const QString& name);

// The name of the row with that 编号, the same way (the messages are the
// table's own; the warehouse lookup shows none). A warehouse number that is
// not a decimal number is a failure.
std::optional<QString> GetNameByNo(Db& db, Prompt& prompt, NameByNo kind, const QString& number);

// Flag tests on the row whose number equals the trimmed argument. False also
// when there is no such row, the flag is null or the query fails.
bool ContractNotSettled(Db& db, const QString& contractNo);   // 合同表: true while not settled
bool IsSupplierAcctSettled(Db& db, const QString& paymentNo); // 供应商帐目明细 by 工资编号
bool IsSupplyContractSettled(Db& db, const QString& contractNo); // 供销合同表

// True when the site (name trimmed) is finished (完结标志 0); false for 1,
// any other value, null or no such site. nullopt when the query failed.
std::optional<bool> IsSiteFinished(Db& db, const QString& site);

// The site's material-receipt flow (材料入库流程, trimmed), site name as
// given. nullopt when the site has no row, the value is null or the query
// failed: the caller then keeps the flow it had.
std::optional<QString> GetRkLc(Db& db, const QString& site);

// The sites of a project that the user may see, in site-number order.
struct ProjectSites {
    bool ok = false;
    QStringList sites;
    // " <column> in (?,…)" over the sites, bound; matches nothing when empty.
    SqlClause in(const QString& column) const;
};
ProjectSites SiteListOfProject(Db& db, const Session& session, const QString& project);

// Splits a comma-separated list ("a,b,c", a final comma allowed) into its
// pieces, each keeping its own spaces; the final comma is removed from
// listText itself. Bind the pieces (inList), never splice them into SQL.
QStringList QuoteList(QString& listText);

// True for a stored true or non-zero flag; false for null, 0 and false.
bool flagIsSet(const QVariant& v);

} // namespace yq
