#pragma once

#include "db/backend.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <optional>

namespace yq {

class ConnectionOpener;

using Args = QVariantList;

// The result of a read: whether the statement ran, and its rows.
struct Rows {
    bool ok = false;
    QList<QSqlRecord> records;

    bool empty() const { return records.isEmpty(); }
    qsizetype size() const { return records.size(); }
    const QSqlRecord& operator[](qsizetype i) const { return records[i]; }
    auto begin() const { return records.begin(); }
    auto end() const { return records.end(); }
};

// "Nothing" of the single-value helpers: an invalid QVariant. A stored 0 stays
// a valid 0, a stored empty text stays a valid empty text.
inline bool isNothing(const QVariant& v) { return !v.isValid() || v.isNull(); }

// The run's one database connection (MainConn) and the helpers every window
// uses to read and write through it. SQL texts are fixed strings of the
// program with "?" placeholders; every value goes in as a bound argument.
class Db {
public:
    explicit Db(QSqlDatabase connection);
    ~Db();
    Db(const Db&) = delete;
    Db& operator=(const Db&) = delete;

    Backend backend() const { return m_backend; }
    bool isPostgres() const { return m_backend == Backend::Postgres; }
    QSqlDatabase connection() const { return m_conn; }
    QString lastError() const { return m_lastError; }

    // Reconnection: KeepAlive reopens the connection through this opener.
    void setOpener(ConnectionOpener* opener) { m_opener = opener; }
    // Replaces the underlying connection (used by the opener after a reopen).
    void replaceConnection(QSqlDatabase connection);

    // Runs a cheap statement; when it fails and no transaction is open the
    // connection is reopened through the opener. True when the connection
    // answered the first time.
    bool keepAlive();

    // Runs a read and hands each row to the callback while it streams
    // (forward only). False when the statement failed.
    bool forEach(const QString& sql, const Args& args,
                 const std::function<void(const QSqlQuery&)>& row);

    // The same, stopping as soon as the callback answers false.
    bool readUntil(const QString& sql, const Args& args, const std::function<bool(const QSqlQuery&)>& row);

    Rows rows(const QString& sql, const Args& args = {});

    // First column of the first row; nothing when no row, a null or a failure.
    QVariant firstValue(const QString& sql, const Args& args = {});
    // First column of the last row (null rows give nothing but reading goes on).
    QVariant lastValue(const QString& sql, const Args& args = {});
    // First column of the last row as a number; a null stops reading at the
    // row before; no row or a failure before any row gives 0.
    double sumValue(const QString& sql, const Args& args = {});
    // Sum of the first four columns of the first row, nulls as 0; nothing
    // when there is no row or the statement fails.
    QVariant sumFourCols(const QString& sql, const Args& args = {});
    // The column 支取累计 of the first row (0 when null); nullopt when there
    // is no row, no such column or a failure.
    std::optional<QVariant> zqLj(const QString& sql, const Args& args = {});

    bool exists(const QString& sql, const Args& args = {});
    // True when the statement can be run (for example a table exists).
    bool sqlRuns(const QString& sql, const Args& args = {});

    // Runs one write; rows affected, or -1 on failure.
    int exec(const QString& sql, const Args& args = {});
    // Runs one statement; true when it ran. Inside a transaction on the
    // server a failure does not spoil the transaction (savepoint).
    bool execSql(const QString& sql, const Args& args = {});

    // Transaction state, driven by Transaction.
    bool inTransaction() const { return m_txDepth > 0; }

private:
    friend class Transaction;
    friend class Statement;
    std::optional<QSqlQuery> run(const QString& sql, const Args& args, bool forwardOnly);
    bool rawExec(const QString& sql);
    void fail(const QSqlQuery& q);

    QSqlDatabase m_conn;
    Backend m_backend;
    QString m_lastError;
    ConnectionOpener* m_opener = nullptr;
    int m_txDepth = 0;
    bool m_txFailed = false;
    int m_savepointSeq = 0;
};

} // namespace yq
