#pragma once

#include "db/backend.h"

#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace yq {

class Db;

// Where a database is: an embedded file or a server database.
struct ConnSpec {
    Backend backend = Backend::Sqlite;
    QString path;     // embedded file (":memory:" for a private in-memory one)
    QString host;
    int port = 5432;
    QString user;
    QString password;
    QString database;
    int connectTimeoutSec = 10; // a server that never answers is given up after this
    // How long a statement waits for a row or table another copy holds before
    // it fails (so a stalled copy cannot block the others): -1 for the usual
    // wait, 15 s on a server and 10 s on an embedded file.
    int lockWaitMs = -1;
    bool mustExist = false;     // embedded file: open only one that is there

    // "sqlite:PATH" or "postgresql://user[:password]@host[:port]/database".
    static std::optional<ConnSpec> parse(const QString& text);
    QString display() const; // without the password
};

// Opens a new connection under a unique connection name.
// On failure returns an invalid (not open) database and fills error.
QSqlDatabase openConnection(const ConnSpec& spec, QString* error = nullptr);

// Opens a connection and wraps it; nullptr on failure (error filled).
std::unique_ptr<Db> openDb(const ConnSpec& spec, QString* error = nullptr);

// Opens the shared connection with the rule of the start-up: a failed attempt
// shows the server-settings dialog and tries again, and after the third
// failure in a row the program ends with the server message. One success
// resets the count.
class ConnectionOpener {
public:
    struct Hooks {
        // Builds and opens a connection from the current settings.
        std::function<QSqlDatabase(QString* error)> connect;
        // Shows the deployment mode's server-settings dialog (modal).
        std::function<void()> showSettingsDialog;
        // Shows the message and ends the program.
        std::function<void(const QString& message)> endProgram;
    };

    explicit ConnectionOpener(Hooks hooks);

    // Opens a connection; an invalid one when the attempts ran out.
    QSqlDatabase open();
    // Replaces the connection of db with a freshly opened one.
    void reopen(Db& db);

    int tries() const { return m_tries; }
    // An independent connection that opened (the sign-up's own) clears earlier failures.
    void resetTries() { m_tries = 0; }

    static const QString kServerMessage;

private:
    Hooks m_hooks;
    int m_tries = 0;
};

} // namespace yq
