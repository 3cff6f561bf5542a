#include "transfer/ftp_settings.h"

#include "db/db.h"
#include "seams/app_paths.h"
#include "seams/secret_box.h"
#include "util/file_names.h"

#include <QDir>
#include <QStringList>

namespace yq {

namespace {

std::optional<QStringList> cleanComponents(const QStringList& parts)
{
    QStringList out;
    for (const QString& p : parts) {
        const QString c = cleanFileName(p);
        if (c.isEmpty())
            return std::nullopt;
        out << c;
    }
    return out;
}

} // namespace

std::optional<FtpSettings> ReadFtpSettings(Db& db, SecretBox& secrets)
{
    const Rows r = db.rows(QStringLiteral("select FtpHost, FtpUrl, FtpName, FtpPassword, FtpPort from Ftp"));
    if (!r.ok || r.empty())
        return std::nullopt;
    const QSqlRecord& row = r[0];
    FtpSettings s;
    s.host = row.value(0).toString();
    s.url = row.value(1).toString();
    s.name = row.value(2).toString();
    s.password = secrets.open(row.value(3).toString()).value_or(QString());
    s.port = row.value(4).toString();
    return s;
}

QString ftpKeyFile(const AppPaths& paths)
{
    return paths.programFile(QStringLiteral("ftp.key"));
}

std::optional<QStringList> remotePathComponents(const QString& remotePath)
{
    const QStringList parts = remotePath.split(QLatin1Char('/'));
    return cleanComponents(parts);
}

QString FtpSpot::remotePath() const
{
    const auto parts = cleanComponents({site, kind, fileName});
    return parts ? parts->join(QLatin1Char('/')) : QString();
}

QString FtpSpot::localPath(const AppPaths& paths) const
{
    const auto parts = cleanComponents({site, kind, fileName});
    if (!parts)
        return {};
    return QDir(paths.programFile(QStringLiteral("SmPic"))).filePath(parts->join(QLatin1Char('/')));
}

} // namespace yq
