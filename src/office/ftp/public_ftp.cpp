#include "office/ftp/public_ftp.h"

#include "seams/secret_box.h"

#include <QSettings>
#include <QStringList>

namespace yq::office {

namespace {

const QString kGroup = QStringLiteral("FTPLIBRARY");

bool flag(QSettings& s, const char* key, bool fallback)
{
    const QString v = s.value(QString::fromLatin1(key)).toString().trimmed();
    return v.isEmpty() ? fallback : v != QStringLiteral("0");
}

} // namespace

std::optional<QString> cleanRemoteName(const QString& name)
{
    if (name.isEmpty() || name == QStringLiteral(".") || name == QStringLiteral(".."))
        return std::nullopt;
    for (const QChar c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            return std::nullopt;
    return name;
}

QList<RemoteItem> parseMlsd(const QByteArray& listing)
{
    QList<RemoteItem> out;
    for (const QByteArray& raw : listing.split('\n')) {
        const QString line = QString::fromUtf8(raw).remove(QLatin1Char('\r'));
        const int gap = line.indexOf(QStringLiteral("; "));
        if (gap < 0)
            continue;
        RemoteItem item;
        QString type;
        for (const QString& fact : line.left(gap).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString key = fact.section(QLatin1Char('='), 0, 0).toLower();
            const QString value = fact.section(QLatin1Char('='), 1);
            if (key == QStringLiteral("type"))
                type = value.toLower();
            else if (key == QStringLiteral("size"))
                item.size = value.toLongLong();
        }
        const auto name = cleanRemoteName(line.mid(gap + 2));
        if (!name || (type != QStringLiteral("dir") && type != QStringLiteral("file")))
            continue;
        item.folder = type == QStringLiteral("dir");
        item.name = *name;
        out.append(item);
    }
    return out;
}

QList<RemoteItem> parseUnixList(const QByteArray& listing)
{
    QList<RemoteItem> out;
    for (const QByteArray& raw : listing.split('\n')) {
        const QString line = QString::fromUtf8(raw).remove(QLatin1Char('\r'));
        if (line.isEmpty() || (line[0] != QLatin1Char('d') && line[0] != QLatin1Char('-')))
            continue;
        // Nine fields, the name being the rest of the line after the eighth gap.
        int pos = 0;
        QStringList fields;
        for (int f = 0; f < 8; ++f) {
            while (pos < line.size() && line[pos] == QLatin1Char(' '))
                ++pos;
            const int start = pos;
            while (pos < line.size() && line[pos] != QLatin1Char(' '))
                ++pos;
            fields << line.mid(start, pos - start);
        }
        if (pos >= line.size())
            continue;
        const auto name = cleanRemoteName(line.mid(pos + 1));
        bool sized = false;
        const qint64 size = fields[4].toLongLong(&sized);
        if (!name || !sized)
            continue;
        out.append({line[0] == QLatin1Char('d'), *name, size});
    }
    return out;
}

QString normalisePath(const QString& path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (p.contains(QStringLiteral("//")))
        p.replace(QStringLiteral("//"), QStringLiteral("/"));
    return p;
}

QString parentFolder(const QString& path)
{
    QString p = normalisePath(path);
    if (p.endsWith(QLatin1Char('/')))
        p.chop(1);
    const int cut = p.lastIndexOf(QLatin1Char('/'));
    return cut <= 0 ? QStringLiteral("/") : p.left(cut + 1);
}

QString directoryHost(const QString& mainDbServer)
{
    return mainDbServer.section(QLatin1Char(','), 0, 0).trimmed();
}

QString sizeText(double bytes)
{
    const char* units[] = {"B", "KB", "MB", "GB", "TB"};
    int u = 0;
    while (bytes >= 1024 && u < 4) {
        bytes /= 1024;
        ++u;
    }
    return u == 0 ? QStringLiteral("%1 B").arg(qint64(bytes))
                  : QStringLiteral("%1 %2").arg(bytes, 0, 'f', 2).arg(QLatin1String(units[u]));
}

QString timeText(qint64 seconds)
{
    if (seconds < 0)
        seconds = 0;
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

PublicFtpStore PublicFtpStore::read(QSettings& store, SecretBox& box)
{
    store.beginGroup(kGroup);
    PublicFtpStore s;
    s.server = store.value(QStringLiteral("ServerName")).toString().trimmed();
    if (s.server.isEmpty())
        s.server = QStringLiteral("127.0.0.1");
    s.user = store.value(QStringLiteral("Username")).toString();
    s.password = box.open(store.value(QStringLiteral("Password")).toString()).value_or(QString());
    bool whole = false;
    s.port = store.value(QStringLiteral("Port")).toString().trimmed();
    s.port.toInt(&whole);
    if (!whole)
        s.port = QStringLiteral("21");
    s.anonymous = flag(store, "Anonymous", false);
    s.passive = flag(store, "Passive", true);
    s.totalProgress = flag(store, "TotalProgress", false);
    store.endGroup();
    return s;
}

void PublicFtpStore::write(QSettings& store, SecretBox& box) const
{
    store.beginGroup(kGroup);
    store.setValue(QStringLiteral("ServerName"), server);
    store.setValue(QStringLiteral("Username"), user);
    store.setValue(QStringLiteral("Password"), password.isEmpty() ? QString() : box.seal(password));
    store.setValue(QStringLiteral("Port"), QStringLiteral("21"));
    store.setValue(QStringLiteral("Anonymous"), anonymous ? QStringLiteral("1") : QStringLiteral("0"));
    store.setValue(QStringLiteral("Passive"), passive ? QStringLiteral("1") : QStringLiteral("0"));
    store.setValue(QStringLiteral("TotalProgress"), totalProgress ? QStringLiteral("1") : QStringLiteral("0"));
    store.endGroup();
    store.sync();
}

} // namespace yq::office
