#pragma once

#include "settings/conn_settings.h"
#include "settings/install_settings.h"

#include <QSqlDatabase>
#include <QStringList>

#include <functional>
#include <memory>

namespace yq {

class AppPaths;
class ConnectionOpener;
class Db;
class Prompt;
class SecretBox;

// The start-up up to the open connection: local folders, the settings
// files, the connection with its three attempts. The dialogs and the end of
// the program are hooks so that the whole order can be driven in tests.
class Startup {
public:
    struct Env {
        const AppPaths* paths = nullptr;
        Prompt* prompt = nullptr;
        SecretBox* box = nullptr;
        QString appTitle;
        // The deployment mode's dialog: FrmFWQ (hosted) or 数据库参数设置.
        std::function<void(ConnConfig&, InstallSettings&)> showModeDialog;
        // 数据库参数设置, whatever the mode.
        std::function<void(ConnConfig&, InstallSettings&)> showOwnServerDialog;
        // Opens a connection from the settings (the program opens the
        // database the settings name; tests may point elsewhere).
        std::function<QSqlDatabase(const ConnConfig&, const InstallSettings&, QString* error)> connect;
        // Shows nothing; ends the program.
        std::function<void()> endProgram;
    };

    explicit Startup(Env env);
    ~Startup();

    // Runs the steps up to the connection. Nullptr when the program ends.
    std::unique_ptr<Db> run();

    // Reopens the connection later (KeepAlive) by the same rule.
    ConnectionOpener* opener() const { return m_opener.get(); }
    ConnConfig& config() { return m_config; }
    InstallSettings& install() { return m_install; }
    // The steps taken, in order (for the record and for tests).
    const QStringList& trace() const { return m_trace; }

    static inline const QStringList kFolders = {"BackUpDb", "Contract", "CGContract", "SmPic"};

    // Opens the database the settings name: the embedded file for the
    // single-user edition, the server otherwise.
    static QSqlDatabase connectFromSettings(const ConnConfig& config, const InstallSettings& install,
                                            const QString& programDir, QString* error);

private:
    void makeFolders();
    SettingsEnv settingsEnv();

    Env m_env;
    ConnConfig m_config;
    InstallSettings m_install;
    QStringList m_trace;
    std::unique_ptr<ConnectionOpener> m_opener;
    bool m_ended = false;
};

} // namespace yq
