#include "db/db.h"

#include "db/connection.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>

namespace yq {

namespace {

Backend backendOf(const QSqlDatabase& c)
{
    return c.driverName() == QLatin1String("QPSQL") ? Backend::Postgres : Backend::Sqlite;
}

} // namespace

Db::Db(QSqlDatabase connection)
    : m_conn(std::move(connection)), m_backend(backendOf(m_conn))
{
}

Db::~Db()
{
    const QString name = m_conn.connectionName();
    m_conn.close();
    m_conn = QSqlDatabase();
    if (!name.isEmpty())
        QSqlDatabase::removeDatabase(name);
}

void Db::replaceConnection(QSqlDatabase connection)
{
    const QString old = m_conn.connectionName();
    m_conn.close();
    m_conn = std::move(connection);
    m_backend = backendOf(m_conn);
    if (!old.isEmpty() && old != m_conn.connectionName())
        QSqlDatabase::removeDatabase(old);
}

void Db::fail(const QSqlQuery& q)
{
    m_lastError = q.lastError().text();
    if (m_txDepth > 0 && m_backend == Backend::Postgres)
        m_txFailed = true; // the server refuses every further statement of this transaction
}

std::optional<QSqlQuery> Db::run(const QString& sql, const Args& args, bool forwardOnly)
{
    if (!m_conn.isOpen()) {
        m_lastError = QStringLiteral("connection is not open");
        return std::nullopt;
    }
    QSqlQuery q(m_conn);
    q.setForwardOnly(forwardOnly);
    if (args.isEmpty()) {
        if (!q.exec(sql)) {
            fail(q);
            return std::nullopt;
        }
        return q;
    }
    if (!q.prepare(sql)) {
        fail(q);
        return std::nullopt;
    }
    for (const QVariant& a : args)
        q.addBindValue(a);
    if (!q.exec()) {
        fail(q);
        return std::nullopt;
    }
    return q;
}

bool Db::rawExec(const QString& sql)
{
    QSqlQuery q(m_conn);
    if (!q.exec(sql)) {
        m_lastError = q.lastError().text();
        return false;
    }
    return true;
}

bool Db::keepAlive()
{
    if (m_conn.isOpen()) {
        QSqlQuery q(m_conn);
        if (q.exec(QStringLiteral("select 1")) && q.next())
            return true;
    }
    // Never reconnect under an open transaction: its work would be lost silently.
    if (m_txDepth > 0 || !m_opener)
        return false;
    m_opener->reopen(*this);
    return false;
}

bool Db::forEach(const QString& sql, const Args& args,
                 const std::function<void(const QSqlQuery&)>& row)
{
    auto q = run(sql, args, true);
    if (!q)
        return false;
    while (q->next())
        row(*q);
    if (q->lastError().isValid()) {
        fail(*q);
        return false;
    }
    return true;
}

bool Db::readUntil(const QString& sql, const Args& args, const std::function<bool(const QSqlQuery&)>& row)
{
    auto q = run(sql, args, true);
    if (!q)
        return false;
    while (q->next())
        if (!row(*q))
            return true;
    if (q->lastError().isValid()) {
        fail(*q);
        return false;
    }
    return true;
}

Rows Db::rows(const QString& sql, const Args& args)
{
    Rows r;
    r.ok = forEach(sql, args, [&](const QSqlQuery& q) { r.records.append(q.record()); });
    if (!r.ok)
        r.records.clear();
    return r;
}

QVariant Db::firstValue(const QString& sql, const Args& args)
{
    auto q = run(sql, args, true);
    if (!q || !q->next())
        return {};
    const QVariant v = q->value(0);
    return v.isNull() ? QVariant() : v;
}

QVariant Db::lastValue(const QString& sql, const Args& args)
{
    keepAlive();
    QVariant result;
    auto q = run(sql, args, true);
    if (!q)
        return result;
    while (q->next()) {
        const QVariant v = q->value(0);
        result = v.isNull() ? QVariant() : v;
    }
    return result;
}

double Db::sumValue(const QString& sql, const Args& args)
{
    keepAlive();
    double result = 0;
    auto q = run(sql, args, true);
    if (!q)
        return result;
    while (q->next()) {
        const QVariant v = q->value(0);
        if (v.isNull())
            break;
        bool ok = false;
        const double d = v.toDouble(&ok);
        if (!ok)
            break;
        result = d;
    }
    return result;
}

QVariant Db::sumFourCols(const QString& sql, const Args& args)
{
    keepAlive();
    auto q = run(sql, args, true);
    if (!q || !q->next())
        return {};
    if (q->record().count() < 4)
        return {};
    double sum = 0;
    for (int i = 0; i < 4; ++i) {
        const QVariant v = q->value(i);
        if (!v.isNull())
            sum += v.toDouble();
    }
    return sum;
}

std::optional<QVariant> Db::zqLj(const QString& sql, const Args& args)
{
    auto q = run(sql, args, true);
    if (!q || !q->next())
        return std::nullopt;
    const int col = q->record().indexOf(QStringLiteral("支取累计"));
    if (col < 0)
        return std::nullopt;
    const QVariant v = q->value(col);
    return v.isNull() ? QVariant(0) : v;
}

bool Db::exists(const QString& sql, const Args& args)
{
    auto q = run(sql, args, true);
    return q && q->next();
}

bool Db::sqlRuns(const QString& sql, const Args& args)
{
    // On the server a failing probe would spoil an open transaction: guard it.
    if (m_txDepth > 0 && m_backend == Backend::Postgres)
        return execSql(sql, args);
    return run(sql, args, true).has_value();
}

int Db::exec(const QString& sql, const Args& args)
{
    auto q = run(sql, args, false);
    if (!q)
        return -1;
    return q->numRowsAffected();
}

bool Db::execSql(const QString& sql, const Args& args)
{
    if (m_txDepth == 0 || m_backend != Backend::Postgres)
        return run(sql, args, false).has_value();
    if (m_txFailed)
        return false;
    const QString sp = QStringLiteral("yq_sp%1").arg(++m_savepointSeq);
    if (!rawExec(QStringLiteral("SAVEPOINT ") + sp))
        return false;
    if (run(sql, args, false)) {
        rawExec(QStringLiteral("RELEASE SAVEPOINT ") + sp);
        return true;
    }
    const QString err = m_lastError;
    m_txFailed = false;
    rawExec(QStringLiteral("ROLLBACK TO SAVEPOINT ") + sp);
    m_lastError = err;
    return false;
}

} // namespace yq
