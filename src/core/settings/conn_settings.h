#pragma once

#include <QString>

#include <functional>

namespace yq {

class Prompt;
class SecretBox;

// The four lines of a connection settings file: catalog, login, password and
// server ("host" or "host,port").
struct ConnSettings {
    QString catalog;
    QString user;
    QString password;
    QString server;

    // Catalog, login and server are set; the password may be empty.
    bool complete() const { return !catalog.isEmpty() && !user.isEmpty() && !server.isEmpty(); }
    // The host of the server line and its port (defaultPort when none).
    QString host() const;
    int port(int defaultPort) const;
};

// One settings file, kept under its stored name "<base>.obj" between uses and
// under its working name "<base>.txt" only while it is read or written.
class SettingsFile {
public:
    SettingsFile(QString basePath, SecretBox* box);

    QString storedPath() const;
    QString workingPath() const;

    enum class ReadResult { Read, Missing, Failed };
    // Brings the file to its working name and reads at most four lines into
    // values; a value whose line is missing keeps what it held. The file is
    // left under its working name. passwordInClear tells whether the
    // password line was written before protection was in use.
    ReadResult readLines(ConnSettings& values, bool* passwordInClear = nullptr) const;
    // Gives a file found under its working name its stored name again.
    void store() const;
    // Replaces the file with the four values (password sealed), written
    // atomically, readable by this user only, under the stored name.
    bool write(const ConnSettings& values) const;

private:
    QString m_base;
    SecretBox* m_box;
};

// The connection settings of the run and of the directory server, read at
// start-up by the rules of the settings files.
struct ConnConfig {
    ConnSettings db;       // the deployment mode's file
    QString dbServerHost;  // copy of db.server taken after each read
    ConnSettings mainDb;   // the directory server's file
};

struct SettingsEnv {
    QString programDir;
    int cloudMode = 0;     // 0 own server (SQLServer), 1 hosted (DllorOcx/SV)
    SecretBox* box = nullptr;
    Prompt* prompt = nullptr;
    QString appTitle;
    // Shows the deployment mode's server-settings dialog (modal); it may set
    // config.db itself.
    std::function<void(ConnConfig&)> showModeDialog;
};

QString dbSettingsBase(const QString& programDir, int cloudMode);
QString mainServerSettingsBase(const QString& programDir);

// Reads the deployment mode's settings file into config.db, showing the mode's
// dialog when the file is missing or incomplete. A complete file whose
// password is still in the clear is written again with it sealed (so are
// the directory server's in readMainServer).
void readDbConfig(const SettingsEnv& env, ConnConfig& config);

inline const QString kMainServerMissing =
    QStringLiteral("远程主服务器未设置，部分功能使用将受到限制，请通知管理员或联系厂家！");

// Reads the directory server's file into config.mainDb; a missing or
// incomplete file only gives its message.
void readMainServer(const SettingsEnv& env, ConnConfig& config);

} // namespace yq
