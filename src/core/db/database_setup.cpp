#include "db/database_setup.h"

#include "db/db.h"
#include "db/dialect.h"
#include "db/schema.h"
#include "db/transaction.h"
#include "rights/function_catalog.h"

#include <QSqlQuery>
#include <QStringList>

namespace yq {

const QStringList& operationPasswordTypes()
{
    static const QStringList types = {"清空库房物资", "删除项目", "修改项目", "删除工地", "删除供应商结算单",
                                      "删除库房", "删除现金期初余额", "设置或修改系统功能审核级别",
                                      "删除或修改银行账户"};
    return types;
}

bool databaseHasSchema(Db& db)
{
    return dialect::tableExists(db, QStringLiteral("MyVersion"));
}

namespace {

// Inserts many rows through one prepared statement.
bool insertMany(Db& db, const QString& sql, const QList<QVariantList>& rows, QString* error)
{
    QSqlQuery q(db.connection());
    if (!q.prepare(sql)) {
        *error = sql;
        return false;
    }
    for (const QVariantList& row : rows) {
        for (int i = 0; i < row.size(); ++i)
            q.bindValue(i, row[i]);
        if (!q.exec()) {
            *error = sql;
            return false;
        }
    }
    return true;
}

bool seed(Db& db, const QString& passwordHash, QString* error)
{
    auto exec = [&](const QString& sql, const Args& args) {
        if (db.exec(sql, args) < 0) {
            *error = db.lastError() + QStringLiteral("\n") + sql;
            return false;
        }
        return true;
    };
    if (!exec(QStringLiteral("insert into MyVersion (version) values (?)"), {kProgBuild}))
        return false;
    if (!exec(QStringLiteral("insert into 部门表 (GroupID, GroupName) values (?, ?)"),
              {QStringLiteral("01"), QStringLiteral("管理员")}))
        return false;
    if (!exec(QStringLiteral("insert into 用户表 (PersonID, PersonName, PersonPassword, GroupID, DjFindbz, "
                             "DisplayDp, DisplayTk) values (?, ?, ?, ?, 0, 0, 0)"),
              {kSuperUserId, kSuperUserName, passwordHash, QStringLiteral("01")}))
        return false;

    QList<QVariantList> functions;
    QList<QVariantList> rights;
    for (const FunctionEntry& f : functionCatalog()) {
        functions.append({f.name, f.category});
        rights.append({kSuperUserId, kSuperUserName, f.category, f.name});
    }
    if (!insertMany(db, QStringLiteral("insert into 系统功能表 (FunctionName, FunctionType) values (?, ?)"),
                    functions, error))
        return false;
    if (!insertMany(db, QStringLiteral("insert into 用户权限明细表 (用户编号, 用户名, 功能类别, 功能名称) values (?, ?, ?, ?)"),
                    rights, error))
        return false;
    QList<QVariantList> types;
    for (const QString& t : operationPasswordTypes())
        types.append({t});
    return insertMany(db, QStringLiteral("insert into 功能操作密码表 (操作类型) values (?)"), types, error);
}

} // namespace

bool createDatabase(Db& db, const QString& superUserPasswordHash, QString* error)
{
    QString err;
    Transaction tx(db);
    if (!tx.ok()) {
        err = db.lastError();
    } else if (schema::apply(db, &err) && seed(db, superUserPasswordHash, &err) && tx.commit()) {
        return true;
    }
    if (error)
        *error = err.isEmpty() ? db.lastError() : err;
    return false;
}

} // namespace yq
