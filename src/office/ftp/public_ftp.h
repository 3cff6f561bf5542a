#pragma once

#include <QList>
#include <QString>

#include <optional>

class QSettings;

namespace yq {
class SecretBox;
}

namespace yq::office {

// The public-data library on an FTP server ("公共资料管理"): what its window
// needs without the network.

// One entry of a remote folder, kind and name kept apart from the text the
// list shows (a folder named "a<b" stays a folder).
struct RemoteItem {
    bool folder = false;
    QString name;
    qint64 size = 0;
};

// A name from a listing or typed by the user, as the window may use it in a
// path: nullopt for ".", "..", names with "/", "\" or control characters.
std::optional<QString> cleanRemoteName(const QString& name);

// Machine listing (MLSD: "type=dir;size=0; name") and the Unix LIST form
// ("drwxr-xr-x 2 u g 4096 Jan  1 00:00 name"); "." and "..", links and
// unusable names are left out.
QList<RemoteItem> parseMlsd(const QByteArray& listing);
QList<RemoteItem> parseUnixList(const QByteArray& listing);

// "\" to "/", runs of "/" to one.
QString normalisePath(const QString& path);
// The folder above "/a/b/" ("/a/"); the root stays "/".
QString parentFolder(const QString& path);
// The directory server's host: what stands before a comma and port.
QString directoryHost(const QString& mainDbServer);

// Readable byte counts and durations for the list and the status area.
QString sizeText(double bytes);
QString timeText(qint64 seconds);

// The window's store: QSettings "EaseWe" / "FTPLIBRARY".
struct PublicFtpStore {
    QString server;
    QString user;
    QString password;
    QString port;
    bool anonymous = false;
    bool passive = true;
    bool totalProgress = false;

    // Missing values take their defaults (loopback, port 21, passive); a
    // port that is not a whole number reads as 21; a sealed password is
    // opened, a plain one taken as it is.
    static PublicFtpStore read(QSettings& store, SecretBox& box);
    // Writes the public-data server and account (the password sealed).
    void write(QSettings& store, SecretBox& box) const;
};

} // namespace yq::office
