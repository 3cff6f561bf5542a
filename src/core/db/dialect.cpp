#include "db/dialect.h"

#include "db/db.h"

#include <QByteArray>

namespace yq::dialect {

QString limit(int n)
{
    return QStringLiteral(" limit %1").arg(n);
}

QString forUpdate(Backend b)
{
    return b == Backend::Postgres ? QStringLiteral(" for update") : QString();
}

QString centsOf(const QString& expr)
{
    return QStringLiteral("round(round(cast(%1 as numeric), 2) * 100)").arg(expr);
}

QString serverNowSql(Backend b)
{
    if (b == Backend::Postgres)
        return QStringLiteral("select to_char(localtimestamp, 'YYYY-MM-DD HH24:MI:SS')");
    return QStringLiteral("select strftime('%Y-%m-%d %H:%M:%S', 'now', 'localtime')");
}

QString containsCi(Backend b, const QString& column)
{
    const QString op = b == Backend::Postgres ? QStringLiteral(" ilike ") : QStringLiteral(" like ");
    return column + op + QStringLiteral("? escape '\\'");
}

QString escapeLike(const QString& text)
{
    QString out;
    out.reserve(text.size() + 4);
    for (const QChar c : text) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

QString containsPattern(const QString& text)
{
    return QLatin1Char('%') + escapeLike(text) + QLatin1Char('%');
}

QString createTempTableAs(const QString& name, const QString& selectSql)
{
    return QStringLiteral("create temp table %1 as %2").arg(name, selectSql);
}

QString dropTempTableIfExists(Backend b, const QString& name)
{
    // On the server a view built on the table would block the drop.
    if (b == Backend::Postgres)
        return QStringLiteral("drop table if exists pg_temp.") + name + QStringLiteral(" cascade");
    return QStringLiteral("drop table if exists temp.") + name;
}

QString createTempViewAs(const QString& name, const QString& selectSql)
{
    return QStringLiteral("create temp view %1 as %2").arg(name, selectSql);
}

QString dropTempViewIfExists(Backend b, const QString& name)
{
    const QString schema = b == Backend::Postgres ? QStringLiteral("pg_temp.") : QStringLiteral("temp.");
    return QStringLiteral("drop view if exists ") + schema + name;
}

QString dropTableIfExists(const QString& name)
{
    return QStringLiteral("drop table if exists ") + name;
}

QString dropViewIfExists(const QString& name)
{
    return QStringLiteral("drop view if exists ") + name;
}

namespace {

// Unquoted ASCII names are folded to lower case by the server.
QString serverName(const QString& name)
{
    return name.toLower();
}

} // namespace

bool tableExists(Db& db, const QString& name)
{
    if (db.isPostgres())
        return db.exists(QStringLiteral("select 1 from pg_catalog.pg_class c join pg_catalog.pg_namespace n"
                                        " on n.oid = c.relnamespace where c.relname = ? and c.relkind in ('r','v')"
                                        " and n.nspname = 'public'"),
                         {serverName(name)});
    return db.exists(QStringLiteral("select 1 from sqlite_master where type in ('table','view') and name = ?"),
                     {name});
}

bool tempTableExists(Db& db, const QString& name)
{
    if (db.isPostgres())
        return db.exists(QStringLiteral("select 1 from pg_catalog.pg_class c where c.relname = ?"
                                        " and c.relnamespace = pg_my_temp_schema()"),
                         {serverName(name)});
    return db.exists(QStringLiteral("select 1 from sqlite_temp_master where type in ('table','view') and name = ?"),
                     {name});
}

bool lockForTransaction(Db& db, const QString& key)
{
    if (!db.isPostgres())
        return true;
    // FNV-1a over the key's UTF-8: a stable 64-bit advisory lock key.
    quint64 h = 1469598103934665603ULL;
    for (const char c : key.toUtf8()) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ULL;
    }
    return db.exists(QStringLiteral("select 1 from (select pg_advisory_xact_lock(?)) t"),
                     {static_cast<qint64>(h)});
}

} // namespace yq::dialect
