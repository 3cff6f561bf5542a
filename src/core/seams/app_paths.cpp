#include "seams/app_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>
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
    // The runtime folder is the user's alone; the shared temp folder is
    // anybody's, so a name there may have been taken by another account.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QString temp = !runtime.isEmpty() && QDir::isAbsolutePath(runtime)
                             ? QDir(runtime).filePath(QStringLiteral("yanqiao"))
                             : QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                                   .filePath(QStringLiteral("yanqiao-%1").arg(getuid()));
    return AppPaths(QDir(home).absolutePath(), QDir(exeDir).filePath(QStringLiteral("resources")), temp);
}

QString AppPaths::tempDir(QString* problem) const
{
    // Opened attachments may be private papers: only this user may read
    // them, and nobody else may have put a folder or link in their way.
    const auto refuse = [&](const QString& why) {
        if (problem)
            *problem = why;
        return QString();
    };
    if (m_tempDir.isEmpty())
        return refuse(QStringLiteral("临时文件夹无法创建"));
    const QByteArray path = QFile::encodeName(m_tempDir);
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0) {
        const QString parent = QFileInfo(m_tempDir).absolutePath();
        if (!QDir().mkpath(parent) || (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST))
            return refuse(QStringLiteral("临时文件夹无法创建：") + m_tempDir);
        if (::lstat(path.constData(), &st) != 0)
            return refuse(QStringLiteral("临时文件夹无法创建：") + m_tempDir);
    }
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::getuid() || (st.st_mode & 07777) != 0700)
        return refuse(QStringLiteral("临时文件夹") + m_tempDir +
                      QStringLiteral("不是本用户独用的文件夹（可能是他人建立的链接或文件夹），为安全起见不能使用，"
                                     "请删除它后再试！"));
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
