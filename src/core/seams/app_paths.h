#pragma once

#include <QString>

namespace yq {

// Where the program keeps its files: the program folder (settings files,
// yanqiao.ini, the embedded database, the local folders), the read-only
// resources placed beside the executable, and a private temporary folder
// for opened attachments.
class AppPaths {
public:
    // From YANQIAO_HOME, else the executable's folder; the temporary folder
    // in the user's runtime folder when there is one.
    static AppPaths fromEnvironment();
    AppPaths(QString programDir, QString resourcesDir, QString tempDir);

    QString programDir() const { return m_programDir; }
    QString resourcesDir() const { return m_resourcesDir; }
    // Created on first use with mode 0700; empty when that failed or when
    // what is there is not this user's private folder (a link, another
    // owner, other modes), with the reason in problem.
    QString tempDir(QString* problem = nullptr) const;

    QString programFile(const QString& relative) const;
    QString resourceFile(const QString& relative) const;

private:
    QString m_programDir;
    QString m_resourcesDir;
    QString m_tempDir;
};

} // namespace yq
