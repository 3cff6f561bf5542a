#include "admin/rights/rights_store.h"

#include "admin/rights/row_insert.h"
#include "db/database_setup.h"
#include "db/db.h"
#include "db/dialect.h"
#include "db/transaction.h"
#include "security/password_hash.h"

namespace yq {

namespace {

const QString kGrantSql = QStringLiteral("insert into 用户权限分拆表(UserID,UserName,QxType,QxName,WJBz)");
const QString kFunctionSql = QStringLiteral("insert into 用户权限明细表(用户编号,用户名,功能类别,功能名称)");

QList<Args> functionRows(const UserRecord& u, int fromCategory, int toCategory)
{
    QList<Args> rows;
    for (int c = fromCategory; c <= toCategory; ++c)
        for (const QString& name : u.functions[c])
            rows.append({u.personId, u.personName, c, name});
    return rows;
}

// The grants in the order the rights lists show them: sites and warehouses,
// then functions of categories 1 to 11, audit rights, query and report rights.
bool writeGrants(Db& db, const UserRecord& u)
{
    QList<Args> grants;
    for (const QString& site : u.sites)
        grants.append({u.personId, u.personName, 1, site, 1});
    for (int number : u.warehouses)
        grants.append({u.personId, u.personName, 2, QString::number(number), 1});
    if (!insertRows(db, kGrantSql, grants))
        return false;
    if (!insertRows(db, kFunctionSql, functionRows(u, 1, 11)))
        return false;
    if (!insertRows(db, kFunctionSql, functionRows(u, 12, 12)))
        return false;
    return insertRows(db, kFunctionSql, functionRows(u, 13, 14));
}

bool deleteGrants(Db& db, const QString& personId)
{
    return db.exec(QStringLiteral("delete from 用户权限明细表 where 用户编号 = ?"), {personId}) >= 0
        && db.exec(QStringLiteral("delete from 用户权限分拆表 where UserID = ?"), {personId}) >= 0;
}

// The stored row of a user (his name), read inside the save.
Rows storedRow(Db& db, const QString& personId)
{
    return db.rows(QStringLiteral("select PersonName from 用户表 where PersonID = ?"), {personId});
}

QString padTo(const QString& digits, int width)
{
    if (digits.isEmpty() || digits.size() > width)
        return {};
    return QString(width - digits.size(), QLatin1Char('0')) + digits;
}

} // namespace

SaveResult SaveUser(Db& db, const UserRecord& u, UserSaveMode mode)
{
    if (mode != UserSaveMode::Add && mode != UserSaveMode::Modify && mode != UserSaveMode::Delete)
        return SaveResult::Saved;
    if (u.personId.trimmed().isEmpty())
        return SaveResult::Failed;
    // Hashing takes a moment on purpose: do it before the transaction holds locks.
    const bool newPassword = mode == UserSaveMode::Add || !u.password.isEmpty() || !u.passwordHash.isEmpty();
    QString hash;
    if (newPassword && mode != UserSaveMode::Delete)
        hash = u.passwordHash.isEmpty() ? hashPassword(u.password) : u.passwordHash;
    if (newPassword && mode != UserSaveMode::Delete && hash.isEmpty())
        return SaveResult::Failed;

    db.keepAlive();
    Transaction tx(db);
    if (!tx.ok())
        return SaveResult::Failed;

    if (mode != UserSaveMode::Add) {
        const Rows row = storedRow(db, u.personId);
        if (!row.ok)
            return SaveResult::Failed;
        const bool superUser = !row.empty() && row[0].value(0).toString() == kSuperUserName;
        if (superUser && (mode == UserSaveMode::Delete || u.personName != kSuperUserName))
            return SaveResult::SuperUserKept;
    }

    if (mode == UserSaveMode::Delete) {
        if (!deleteGrants(db, u.personId)
            || db.exec(QStringLiteral("delete from 用户表 where PersonID = ?"), {u.personId}) < 0)
            return SaveResult::Failed;
        return tx.commit() ? SaveResult::Saved : SaveResult::Failed;
    }

    if (mode == UserSaveMode::Add) {
        if (db.exec(QStringLiteral("insert into 用户表(PersonID,PersonName,PersonPassword,GroupID,gdlist,kflist,"
                                   "djfindbz,DisplayDp,Qxbz) values (?,?,?,?,?,?,?,?,?)"),
                    {u.personId, u.personName, hash, u.groupId, u.gdList, u.kfList, u.djFindbz, u.displayDp,
                     u.qxbz})
            < 0)
            return SaveResult::Failed;
    } else {
        int changed = 0;
        if (newPassword)
            changed = db.exec(QStringLiteral("update 用户表 set PersonName = ?, PersonPassword = ?, GroupID = ?, "
                                             "GdList = ?, KfList = ?, DjFindbz = ?, DisplayDp = ?, Qxbz = ? "
                                             "where PersonID = ?"),
                              {u.personName, hash, u.groupId, u.gdList, u.kfList, u.djFindbz, u.displayDp,
                               u.qxbz, u.personId});
        else
            changed = db.exec(QStringLiteral("update 用户表 set PersonName = ?, GroupID = ?, GdList = ?, KfList = ?, "
                                             "DjFindbz = ?, DisplayDp = ?, Qxbz = ? where PersonID = ?"),
                              {u.personName, u.groupId, u.gdList, u.kfList, u.djFindbz, u.displayDp, u.qxbz,
                               u.personId});
        // No row: another copy deleted the user meanwhile; grants of nobody are not written.
        if (changed <= 0 || !deleteGrants(db, u.personId))
            return SaveResult::Failed;
    }
    if (u.qxbz != 1 && !writeGrants(db, u))
        return SaveResult::Failed;
    return tx.commit() ? SaveResult::Saved : SaveResult::Failed;
}

bool SaveGroup(Db& db, const QString& groupId, const QString& groupName, int mode)
{
    db.keepAlive();
    if (mode == 1)
        return db.exec(QStringLiteral("insert into 部门表(GroupID,GroupName) values (?,?)"), {groupId, groupName}) > 0;
    if (mode == 2)
        return db.exec(QStringLiteral("update 部门表 set GroupName = ? where GroupID = ?"), {groupName, groupId}) >= 0;
    return false;
}

bool GroupExists(Db& db, const QString& groupName)
{
    db.keepAlive();
    return db.exists(QStringLiteral("select 1 from 部门表 where GroupName = ?"), {groupName});
}

bool userNameTaken(Db& db, const QString& personName, const QString& exceptPersonId)
{
    if (exceptPersonId.isEmpty())
        return db.exists(QStringLiteral("select 1 from 用户表 where PersonName = ?"), {personName});
    return db.exists(QStringLiteral("select 1 from 用户表 where PersonName = ? and PersonID <> ?"),
                     {personName, exceptPersonId});
}

bool groupHoldsSuperUser(Db& db, const QString& groupId)
{
    return db.exists(QStringLiteral("select 1 from 用户表 where GroupID = ? and PersonName = ?"),
                     {groupId, kSuperUserName});
}

SaveResult DeleteGroup(Db& db, const QString& groupId)
{
    db.keepAlive();
    Transaction tx(db);
    if (!tx.ok())
        return SaveResult::Failed;
    if (groupHoldsSuperUser(db, groupId))
        return SaveResult::SuperUserKept;
    const QString members = QStringLiteral("(select PersonID from 用户表 where GroupID = ?)");
    if (db.exec(QStringLiteral("delete from 用户权限明细表 where 用户编号 in ") + members, {groupId}) < 0
        || db.exec(QStringLiteral("delete from 用户权限分拆表 where UserID in ") + members, {groupId}) < 0
        || db.exec(QStringLiteral("delete from 用户表 where GroupID = ?"), {groupId}) < 0
        || db.exec(QStringLiteral("delete from 部门表 where GroupID = ?"), {groupId}) < 0)
        return SaveResult::Failed;
    return tx.commit() ? SaveResult::Saved : SaveResult::Failed;
}

QString newPersonId(Db& db, const QString& groupId)
{
    if (groupId.isEmpty())
        return {};
    const Rows r = db.rows(QStringLiteral("select max(PersonID) from 用户表 where PersonID like ? escape '\\'"),
                           {dialect::escapeLike(groupId) + QLatin1Char('%')});
    if (!r.ok)
        return {};
    if (r.empty() || r[0].value(0).isNull())
        return groupId + QStringLiteral("0001");
    bool ok = false;
    const int seq = r[0].value(0).toString().right(4).toInt(&ok);
    if (!ok)
        return {};
    const QString next = Pad4(QString::number(seq + 1));
    return next.isEmpty() ? QString() : groupId + next;
}

QString newGroupId(Db& db)
{
    const Rows r = db.rows(QStringLiteral("select GroupID from 部门表"));
    if (!r.ok)
        return {};
    int highest = 0;
    for (const QSqlRecord& row : r) {
        bool ok = false;
        const int n = row.value(0).toString().trimmed().toInt(&ok);
        if (ok && n > highest)
            highest = n;
    }
    return Pad2(QString::number(highest + 1));
}

QString NewPersonOrGroupId(Db& db, const QString& prefix, int mode)
{
    if (mode == 1)
        return newPersonId(db, prefix);
    if (mode == 2)
        return newGroupId(db);
    return {};
}

QString Pad4(const QString& digits)
{
    return padTo(digits, 4);
}

QString Pad2(const QString& digits)
{
    return padTo(digits, 2);
}

} // namespace yq
