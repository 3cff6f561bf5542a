#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace yq {

class AppPaths;
class Db;
class SecretBox;

// The FTP server of the company (table Ftp). Transfers are off while the
// host is empty: the windows then refuse to transfer.
struct FtpSettings {
    QString host;     // FtpHost
    QString url;      // FtpUrl, "Ftp://" + host
    QString name;     // FtpName
    QString password; // FtpPassword, opened
    QString port;     // FtpPort, as text

    bool enabled() const { return !host.trimmed().isEmpty(); }
};

// The first row of Ftp, its password opened (a plain legacy value is taken
// as it is; one that cannot be opened reads as empty). nullopt when there is
// no row or the table cannot be read: the run keeps the settings it had.
std::optional<FtpSettings> ReadFtpSettings(Db& db, SecretBox& secrets);

// The row is shared by every computer of the installation, so its password
// is sealed with the installation's key: a key file in the program folder,
// made at the first save and copied with the installation.
QString ftpKeyFile(const AppPaths& paths);

// Where a document's scanned paper or contract text is kept: site/kind/file
// on the server ("工地A/Rk/RK230105001.jpg") and the same folders under SmPic
// in the program folder. Each component is cleaned before it becomes a path.
struct FtpSpot {
    QString site;
    QString kind; // "Rk", "CGContract", "Contract", "Zj"
    QString fileName;

    // Empty when a component has nothing usable left after cleaning.
    QString remotePath() const;
    QString localPath(const AppPaths& paths) const;
};

// The components of a remote path ("a/b/c.jpg"), each cleaned; nullopt when
// a component is empty after cleaning (no "..", no absolute paths).
std::optional<QStringList> remotePathComponents(const QString& remotePath);

} // namespace yq
