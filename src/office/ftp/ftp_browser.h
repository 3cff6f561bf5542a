#pragma once

#include "office/ftp/public_ftp.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace yq::office {

// The public-data server as the browsing window reaches it.
struct FtpServer {
    QString host;
    int port = 21;
    QString user;
    QString password;
    bool passive = true;
};

// How one request ended: the server's (or libcurl's) text and code.
struct FtpReply {
    bool ok = false;
    QString error;
    int code = 0;
};

// The browsing client over libcurl. Every call is blocking and names its
// folder from the login folder ("/" = where the server puts the account);
// paths are built from cleaned names only. Safe to use from one thread at a
// time; transfers run it on a worker.
class FtpBrowser {
public:
    explicit FtpBrowser(FtpServer server);

    // Logs in and reads the login folder.
    FtpReply connect();
    // The folder's entries: MLSD, or LIST in Unix form when MLSD is refused.
    FtpReply list(const QString& folder, QList<RemoteItem>* items);
    FtpReply makeFolder(const QString& folder, const QString& name);
    FtpReply removeFolder(const QString& folder, const QString& name);
    FtpReply deleteFile(const QString& folder, const QString& name);
    FtpReply rename(const QString& folder, const QString& from, const QString& to);
    // SIZE of a file; -1 when it does not exist.
    FtpReply fileSize(const QString& folder, const QString& name, qint64* size);

    // Progress of the running file: answers false to stop the transfer.
    using Progress = std::function<bool(qint64 done, qint64 total)>;
    // from > 0 resumes: the upload appends, the download continues the local file.
    FtpReply upload(const QString& localPath, const QString& folder, const QString& name, qint64 from,
                    const Progress& progress);
    FtpReply download(const QString& folder, const QString& name, const QString& localPath, qint64 from,
                      const Progress& progress);

private:
    QByteArray urlOf(const QString& folder, const QString& name = {}) const;
    FtpReply quote(const QString& folder, const QStringList& commands);
    FtpReply command(const char* verb, const QString& folder, const QString& name);
    // "a/b/name" from the login folder; nullopt when a part is no clean name.
    std::optional<QString> pathOf(const QString& folder, const QString& name) const;

    FtpServer m_server;
};

} // namespace yq::office
