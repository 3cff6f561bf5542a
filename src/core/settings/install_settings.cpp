#include "settings/install_settings.h"

#include "util/file_names.h"

#include <QDir>
#include <QSettings>

namespace yq {

namespace {

QString iniPath(const QString& programDir)
{
    return QDir(programDir).filePath(QStringLiteral("yanqiao.ini"));
}

} // namespace

InstallSettings InstallSettings::read(const QString& programDir)
{
    InstallSettings s;
    QSettings ini(iniPath(programDir), QSettings::IniFormat);
    const int edition = ini.value(QStringLiteral("EditionMode"), 2).toInt();
    s.editionMode = edition == 1 ? 1 : 2;
    s.cloudMode = ini.value(QStringLiteral("CloudMode"), 0).toInt() == 1 ? 1 : 0;
    s.calculator = ini.value(QStringLiteral("Calculator")).toString().trimmed();
    s.schedulerProgram = ini.value(QStringLiteral("SchedulerProgram")).toString().trimmed();
    return s;
}

bool InstallSettings::write(const QString& programDir) const
{
    QSettings ini(iniPath(programDir), QSettings::IniFormat);
    ini.setValue(QStringLiteral("EditionMode"), editionMode);
    ini.setValue(QStringLiteral("CloudMode"), cloudMode);
    ini.sync();
    return ini.status() == QSettings::NoError;
}

std::optional<ConnSpec> connSpecFor(const ConnSettings& settings, int editionMode, const QString& programDir)
{
    ConnSpec spec;
    if (editionMode == 1) {
        const QString name = cleanFileName(settings.catalog);
        if (name.isEmpty())
            return std::nullopt;
        spec.backend = Backend::Sqlite;
        spec.path = QDir(programDir).filePath(name + QStringLiteral(".db"));
        spec.mustExist = true; // a mistyped catalog must not make an empty database
        return spec;
    }
    spec.backend = Backend::Postgres;
    spec.host = settings.host();
    spec.port = settings.port(5432);
    spec.user = settings.user;
    spec.password = settings.password;
    spec.database = settings.catalog;
    return spec;
}

} // namespace yq
