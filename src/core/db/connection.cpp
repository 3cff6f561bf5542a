#include "db/connection.h"

#include "db/db.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QSqlError>
#include <QUrl>

#include <utility>

namespace yq {

const QString ConnectionOpener::kServerMessage =
    QStringLiteral("请检查IP地址或域名输入是否准确;服务器是否开启！");

std::optional<ConnSpec> ConnSpec::parse(const QString& text)
{
    ConnSpec s;
    if (text.startsWith(QLatin1String("sqlite:"))) {
        s.backend = Backend::Sqlite;
        s.path = text.mid(7);
        if (s.path.isEmpty())
            return std::nullopt;
        return s;
    }
    if (text.startsWith(QLatin1String("postgresql://")) || text.startsWith(QLatin1String("postgres://"))) {
        const QUrl url(text);
        if (!url.isValid() || url.host().isEmpty())
            return std::nullopt;
        s.backend = Backend::Postgres;
        s.host = url.host();
        s.port = url.port(5432);
        s.user = url.userName();
        s.password = url.password();
        s.database = url.path().mid(1);
        if (s.database.isEmpty())
            return std::nullopt;
        return s;
    }
    return std::nullopt;
}

QString ConnSpec::display() const
{
    if (backend == Backend::Sqlite)
        return QStringLiteral("sqlite:") + path;
    return QStringLiteral("postgresql://%1@%2:%3/%4").arg(user, host).arg(port).arg(database);
}

QSqlDatabase openConnection(const ConnSpec& spec, QString* error)
{
    static QAtomicInt seq;
    const QString name = QStringLiteral("yq-%1").arg(seq.fetchAndAddRelaxed(1));
    QSqlDatabase db;
    if (spec.backend == Backend::Sqlite && spec.mustExist && !QFileInfo::exists(spec.path)) {
        if (error)
            *error = QStringLiteral("数据库文件不存在：") + spec.path;
        return QSqlDatabase();
    }
    if (spec.backend == Backend::Sqlite) {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(spec.path);
        // Other copies of the program may hold the write lock for a moment.
        db.setConnectOptions(
            QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(spec.lockWaitMs >= 0 ? spec.lockWaitMs : 10000));
    } else {
        db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        db.setHostName(spec.host);
        db.setPort(spec.port);
        db.setUserName(spec.user);
        db.setPassword(spec.password);
        db.setDatabaseName(spec.database);
        // Keepalives let the server notice a copy that vanished (a laptop put
        // to sleep) in minutes instead of hours, freeing what it held.
        db.setConnectOptions(QStringLiteral("connect_timeout=%1;keepalives=1;keepalives_idle=30;"
                                            "keepalives_interval=10;keepalives_count=3")
                                 .arg(std::max(1, spec.connectTimeoutSec)));
    }
    if (!db.open()) {
        if (error)
            *error = db.lastError().text();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        return QSqlDatabase();
    }
    if (spec.backend == Backend::Sqlite) {
        QSqlQuery q(db);
        q.exec(QStringLiteral("pragma foreign_keys = on"));
    } else {
        QSqlQuery q(db);
        q.exec(QStringLiteral("set client_min_messages = warning"));
        // A copy stopped inside a save keeps its locks: the others give up
        // after a while instead of waiting for ever, and the server ends a
        // transaction left idle that long (rolling it back).
        q.exec(QStringLiteral("set lock_timeout = %1").arg(spec.lockWaitMs >= 0 ? spec.lockWaitMs : 15000));
        q.exec(QStringLiteral("set idle_in_transaction_session_timeout = 60000"));
    }
    return db;
}

std::unique_ptr<Db> openDb(const ConnSpec& spec, QString* error)
{
    QSqlDatabase c = openConnection(spec, error);
    if (!c.isValid())
        return nullptr;
    return std::make_unique<Db>(std::exchange(c, QSqlDatabase()));
}

ConnectionOpener::ConnectionOpener(Hooks hooks) : m_hooks(std::move(hooks)) {}

QSqlDatabase ConnectionOpener::open()
{
    for (;;) {
        ++m_tries;
        QString error;
        QSqlDatabase c = m_hooks.connect ? m_hooks.connect(&error) : QSqlDatabase();
        if (c.isValid() && c.isOpen()) {
            m_tries = 0;
            return c;
        }
        if (m_hooks.showSettingsDialog)
            m_hooks.showSettingsDialog();
        if (m_tries >= 3) {
            if (m_hooks.endProgram)
                m_hooks.endProgram(kServerMessage);
            return QSqlDatabase();
        }
    }
}

void ConnectionOpener::reopen(Db& db)
{
    QSqlDatabase c = open();
    if (c.isValid())
        db.replaceConnection(c);
}

} // namespace yq
