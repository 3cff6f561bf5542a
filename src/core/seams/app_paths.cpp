#include "seams/app_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <unistd.h>

namespace yq {

AppPaths::AppPaths(QString programDir, QString resourcesDir, QString tempDir)
    : m_programDir(std::move(programDir)), m_resourcesDir(std::move(resourcesDir)), m_tempDir(std::move(tempDir))
{
}

AppPaths AppPaths::fromEnvironment()
{
    const QString exeDir = QCoreApplication::applicationDirPath();
    QString home = qEnvironmentVariable("YANQIAO_HOME");
    if (home.isEmpty())
        home = exeDir;
    const QString temp = QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                             .filePath(QStringLiteral("yanqiao-%1").arg(getuid()));
    return AppPaths(QDir(home).absolutePath(), QDir(exeDir).filePath(QStringLiteral("resources")), temp);
}

QString AppPaths::tempDir() const
{
    QDir dir(m_tempDir);
    if (!dir.exists() && !QDir().mkpath(m_tempDir))
        return {};
    // Opened attachments may be private papers: only this user may read them.
    QFile::setPermissions(m_tempDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return m_tempDir;
}

QString AppPaths::programFile(const QString& relative) const
{
    return QDir(m_programDir).filePath(relative);
}

QString AppPaths::resourceFile(const QString& relative) const
{
    return QDir(m_resourcesDir).filePath(relative);
}

} // namespace yq
