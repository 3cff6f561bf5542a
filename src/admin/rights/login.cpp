#include "admin/rights/login.h"

#include "db/db.h"
#include "security/password_hash.h"
#include "session/session.h"

#include <QComboBox>

namespace yq {

namespace {

int intOrZero(const QVariant& v)
{
    return v.isNull() ? 0 : v.toInt();
}

} // namespace

std::optional<LoginResult> CheckLogin(Db& db, const QString& personId, const QString& password)
{
    db.keepAlive();
    const Rows r = db.rows(QStringLiteral("select * from 用户表 where PersonID = ?"), {personId});
    if (!r.ok || r.empty())
        return std::nullopt;
    const QSqlRecord& row = r[0];
    bool legacy = false;
    if (!verifyPassword(password, row.value(QStringLiteral("PersonPassword")).toString(), &legacy))
        return std::nullopt;
    if (legacy) {
        // An old password kept as typed: store it in the one-way form from now on.
        const QString hash = hashPassword(password);
        if (!hash.isEmpty())
            db.exec(QStringLiteral("update 用户表 set PersonPassword = ? where PersonID = ?"), {hash, personId});
    }
    LoginResult out;
    out.user = row;
    const QVariant fl = row.value(QStringLiteral("Functionlist"));
    out.functionList = fl.isNull() || fl.toString().isEmpty() ? QStringLiteral("No") : fl.toString();
    out.displayDp = intOrZero(row.value(QStringLiteral("DisplayDp")));
    out.displayTk = intOrZero(row.value(QStringLiteral("DisplayTk")));
    return out;
}

Session SessionForUser(Db& db, const LoginResult& login, const QStringList& tickedSites)
{
    Session s = Session::fromUserRow(login.user, tickedSites);
    s.functionList = login.functionList;
    s.displayTk = login.displayTk;
    s.displayDp = login.displayDp;
    db.forEach(QStringLiteral("select 功能名称 from 用户权限明细表 where 用户编号 = ?"), {s.curUserId},
               [&](const QSqlQuery& q) { s.rights.insert(q.value(0).toString().trimmed()); });
    // The material pickers' add button follows the master-data right.
    s.canAddCl = s.hasRight(QStringLiteral("原材料参数设置"));
    return s;
}

Rows UserQuery(Db& db, const QString& personId)
{
    db.keepAlive();
    if (personId.trimmed().isEmpty())
        return db.rows(QStringLiteral("select u.*, g.GroupName from 用户表 u join 部门表 g on g.GroupID = u.GroupID"
                                      " order by u.PersonID"));
    return db.rows(QStringLiteral("select PersonID, PersonName, PersonPassword, GroupID, Functionlist, GdList, KfList,"
                                  " DjFindbz, DisplayDp, DisplayTk from 用户表 where PersonID = ?"),
                   {personId});
}

void FillUserCombo(Db& db, QComboBox& combo)
{
    db.forEach(QStringLiteral("select PersonID, PersonName from 用户表"), {}, [&](const QSqlQuery& q) {
        combo.addItem(q.value(0).toString() + QStringLiteral("  ") + q.value(1).toString());
    });
}

} // namespace yq
