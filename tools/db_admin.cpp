#include "db_admin.h"

#include "db/connection.h"
#include "db/database_setup.h"
#include "db/db.h"
#include "security/password_hash.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlQuery>

#include <memory>

namespace yq::tools {

namespace {

bool userTablesExist(Db& db)
{
    if (db.isPostgres())
        return db.exists(QStringLiteral("select 1 from pg_catalog.pg_tables where schemaname = 'public'"));
    return db.exists(QStringLiteral("select 1 from sqlite_master where type in ('table','view')"));
}

// Makes the server database when it does not exist yet. Sorting in the C
// collation keeps number ranges ("RK230105000" … "RK230105999") exact.
bool ensurePostgresDatabase(const ConnSpec& spec, QTextStream& err)
{
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,62}$"));
    if (!plainName.match(spec.database).hasMatch()) {
        err << "数据库名只能由字母、数字和下划线组成：" << spec.database << Qt::endl;
        return false;
    }
    ConnSpec maintenance = spec;
    maintenance.database = QStringLiteral("postgres");
    QString error;
    auto adminDb = openDb(maintenance, &error);
    if (!adminDb) {
        err << "无法连接数据库服务器：" << error << Qt::endl;
        return false;
    }
    Db& admin = *adminDb;
    if (admin.exists(QStringLiteral("select 1 from pg_database where datname = ?"), {spec.database}))
        return true;
    const QString sql = QStringLiteral("create database %1 template template0 encoding 'UTF8'"
                                       " lc_collate 'C' lc_ctype 'C.UTF-8'")
                            .arg(spec.database);
    if (admin.exec(sql) < 0) {
        err << "无法创建数据库：" << admin.lastError() << Qt::endl;
        return false;
    }
    return true;
}

} // namespace

int createDatabaseCommand(const QString& where, const QString& superUserPassword, QTextStream& out,
                          QTextStream& err)
{
    const auto spec = ConnSpec::parse(where);
    if (!spec) {
        err << "数据库位置无法识别：" << where << "（应为 sqlite:路径 或 postgresql://用户@主机:端口/库名）" << Qt::endl;
        return 2;
    }
    if (superUserPassword.isEmpty()) {
        err << "超级用户密码不能为空！" << Qt::endl;
        return 2;
    }
    if (spec->backend == Backend::Sqlite) {
        const QFileInfo f(spec->path);
        if (f.exists() && f.size() > 0) {
            err << "数据库已存在，未做任何更改：" << spec->display() << Qt::endl;
            return 1;
        }
    } else if (!ensurePostgresDatabase(*spec, err)) {
        return 1;
    }
    QString error;
    auto opened = openDb(*spec, &error);
    if (!opened) {
        err << "无法打开数据库：" << error << Qt::endl;
        return 1;
    }
    Db& db = *opened;
    if (userTablesExist(db)) {
        err << "数据库已存在，未做任何更改：" << spec->display() << Qt::endl;
        return 1;
    }
    const QString hash = hashPassword(superUserPassword);
    if (hash.isEmpty()) {
        err << "无法生成密码散列。" << Qt::endl;
        return 1;
    }
    if (!createDatabase(db, hash, &error)) {
        err << "建库失败，未做任何更改：" << error << Qt::endl;
        return 1;
    }
    out << "数据库已建立：" << spec->display() << Qt::endl;
    return 0;
}

} // namespace yq::tools
