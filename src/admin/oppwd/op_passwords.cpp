#include "admin/oppwd/op_passwords.h"

#include "db/db.h"
#include "security/password_hash.h"

#include <QSqlQuery>

namespace yq {

bool CheckOpPassword(Db& db, const QString& type, const QString& typed)
{
    const QVariant stored = db.firstValue(QStringLiteral("select 操作密码 from 功能操作密码表 where 操作类型 = ?"), {type});
    if (isNothing(stored) || stored.toString().isEmpty())
        return false;
    bool rehash = false;
    if (!verifyPassword(typed.trimmed(), stored.toString(), &rehash))
        return false;
    if (rehash) {
        const QString hash = hashPassword(typed.trimmed());
        if (!hash.isEmpty())
            db.exec(QStringLiteral("update 功能操作密码表 set 操作密码 = ? where 操作类型 = ? and 操作密码 = ?"),
                    {hash, type, stored});
    }
    return true;
}

QStringList listOpPasswordTypes(Db& db)
{
    db.keepAlive();
    QStringList types;
    db.forEach(QStringLiteral("select 操作类型 from 功能操作密码表"), {},
               [&](const QSqlQuery& q) { types << q.value(0).toString(); });
    return types;
}

OpPasswordSave addOpPassword(Db& db, const QString& type, const QString& password)
{
    db.keepAlive();
    if (db.exists(QStringLiteral("select 1 from 功能操作密码表 where 操作类型 = ?"), {type}))
        return OpPasswordSave::AlreadySet;
    const QString hash = hashPassword(password.trimmed());
    if (hash.isEmpty())
        return OpPasswordSave::Failed;
    return db.exec(QStringLiteral("insert into 功能操作密码表(操作类型,操作密码) values (?,?)"), {type, hash}) > 0
        ? OpPasswordSave::Saved
        : OpPasswordSave::Failed;
}

bool setOpPassword(Db& db, const QString& type, const QString& password)
{
    db.keepAlive();
    const QString hash = hashPassword(password.trimmed());
    return !hash.isEmpty()
        && db.exec(QStringLiteral("update 功能操作密码表 set 操作密码 = ? where 操作类型 = ?"), {hash, type}) >= 0;
}

bool deleteOpPassword(Db& db, const QString& type)
{
    db.keepAlive();
    return db.exec(QStringLiteral("delete from 功能操作密码表 where 操作类型 = ?"), {type}) >= 0;
}

} // namespace yq
