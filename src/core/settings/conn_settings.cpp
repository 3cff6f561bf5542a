#include "settings/conn_settings.h"

#include "seams/prompt.h"
#include "seams/secret_box.h"
#include "text/gbk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace yq {

QString ConnSettings::host() const
{
    const int comma = server.indexOf(QLatin1Char(','));
    return comma < 0 ? server.trimmed() : server.left(comma).trimmed();
}

int ConnSettings::port(int defaultPort) const
{
    const int comma = server.indexOf(QLatin1Char(','));
    if (comma < 0)
        return defaultPort;
    bool ok = false;
    const int p = server.mid(comma + 1).trimmed().toInt(&ok);
    return ok && p > 0 && p < 65536 ? p : defaultPort;
}

namespace {

// Files written by this program and the older ones are in the Chinese code
// page; a file saved by hand in UTF-8 is read as such.
QString decodeLine(const QByteArray& line)
{
    const QString utf8 = QString::fromUtf8(line);
    if (!utf8.contains(QChar::ReplacementCharacter))
        return utf8;
    return fromGbk(line);
}

} // namespace

SettingsFile::SettingsFile(QString basePath, SecretBox* box) : m_base(std::move(basePath)), m_box(box) {}

QString SettingsFile::storedPath() const
{
    return m_base + QStringLiteral(".obj");
}

QString SettingsFile::workingPath() const
{
    return m_base + QStringLiteral(".txt");
}

SettingsFile::ReadResult SettingsFile::readLines(ConnSettings& values, bool* passwordInClear) const
{
    if (passwordInClear)
        *passwordInClear = false;
    if (QFileInfo::exists(storedPath())) {
        // Refuses when the working name exists too: nothing is read then.
        if (!QFile::rename(storedPath(), workingPath()))
            return ReadResult::Failed;
    } else if (!QFileInfo::exists(workingPath())) {
        return ReadResult::Missing;
    }
    QFile f(workingPath());
    if (!f.open(QIODevice::ReadOnly))
        return ReadResult::Failed;
    const QByteArray data = f.readAll();
    f.close();
    QList<QByteArray> lines = data.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the terminator of the last line starts no line
    QString* targets[] = {&values.catalog, &values.user, &values.password, &values.server};
    for (int i = 0; i < 4 && i < lines.size(); ++i) {
        QByteArray line = lines[i];
        if (line.endsWith('\r'))
            line.chop(1);
        QString text = decodeLine(line);
        if (i == 2 && m_box) {
            if (passwordInClear)
                *passwordInClear = !text.isEmpty() && !SecretBox::isSealed(text);
            // A protected line that cannot be opened gives no password.
            text = m_box->open(text).value_or(QString());
        }
        *targets[i] = text;
    }
    return ReadResult::Read;
}

void SettingsFile::store() const
{
    if (QFileInfo::exists(workingPath()))
        QFile::rename(workingPath(), storedPath());
}

bool SettingsFile::write(const ConnSettings& values) const
{
    QString password = values.password;
    if (m_box && !password.isEmpty()) {
        password = m_box->seal(password);
        if (password.isEmpty())
            return false; // never fall back to writing the password in the clear
    }
    QDir().mkpath(QFileInfo(m_base).absolutePath());
    QByteArray data;
    for (const QString& line : {values.catalog, values.user, password, values.server})
        data += toGbk(line) + "\r\n";
    QSaveFile out(workingPath());
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    out.write(data);
    if (!out.commit())
        return false;
    QFile::setPermissions(workingPath(), QFile::ReadOwner | QFile::WriteOwner);
    QFile::remove(storedPath());
    return QFile::rename(workingPath(), storedPath());
}

QString dbSettingsBase(const QString& programDir, int cloudMode)
{
    return QDir(programDir).filePath(cloudMode == 1 ? QStringLiteral("DllorOcx/SV") : QStringLiteral("SQLServer"));
}

QString mainServerSettingsBase(const QString& programDir)
{
    return QDir(programDir).filePath(QStringLiteral("DllorOcx/MS"));
}

void readDbConfig(const SettingsEnv& env, ConnConfig& config)
{
    const SettingsFile file(dbSettingsBase(env.programDir, env.cloudMode), env.box);
    bool inClear = false;
    const auto result = file.readLines(config.db, &inClear);
    if (result == SettingsFile::ReadResult::Missing) {
        if (env.showModeDialog)
            env.showModeDialog(config);
        return;
    }
    if (result == SettingsFile::ReadResult::Failed)
        return;
    config.dbServerHost = config.db.server;
    if (!config.db.complete() && env.showModeDialog)
        env.showModeDialog(config);
    // Both modes' files go back under their stored names.
    SettingsFile(dbSettingsBase(env.programDir, 0), env.box).store();
    SettingsFile(dbSettingsBase(env.programDir, 1), env.box).store();
    if (inClear && config.db.complete())
        file.write(config.db);
}

void readMainServer(const SettingsEnv& env, ConnConfig& config)
{
    const SettingsFile file(mainServerSettingsBase(env.programDir), env.box);
    bool inClear = false;
    const auto result = file.readLines(config.mainDb, &inClear);
    if (result == SettingsFile::ReadResult::Failed)
        return;
    if (result == SettingsFile::ReadResult::Missing || !config.mainDb.complete()) {
        // An incomplete file stays under its working name.
        if (env.prompt)
            env.prompt->message(kMainServerMissing, env.appTitle);
        return;
    }
    file.store();
    if (inClear)
        file.write(config.mainDb);
}

} // namespace yq
