#include "office/ftp/ftp_server_settings.h"

#include "db/db.h"
#include "db/transaction.h"
#include "seams/secret_box.h"

namespace yq::office {

FtpSave saveFtpSettings(Db& db, SecretBox& installationKey, const FtpEntry& entry)
{
    using F = FtpSave::Field;
    FtpSave out;
    const FtpSettings s{entry.host.trimmed(), QStringLiteral("Ftp://") + entry.host.trimmed(), entry.name.trimmed(),
                        entry.password.trimmed(), entry.port.trimmed()};
    const std::pair<const QString*, std::pair<F, const char*>> checks[] = {
        {&s.host, {F::Host, "FTP主机地址不能为空！"}},
        {&s.name, {F::Name, "FTP主机用户名不能为空！"}},
        {&s.password, {F::Password, "FTP主机密码不能为空！"}},
        {&s.port, {F::Port, "FTP主机端口号不能为空！"}},
    };
    for (const auto& [value, refusal] : checks)
        if (value->isEmpty()) {
            out.focus = refusal.first;
            out.message = QString::fromUtf8(refusal.second);
            return out;
        }
    bool numeric = false;
    const int port = s.port.toInt(&numeric);
    if (!numeric || port < 1 || port > 65535) {
        out.focus = F::Port;
        out.message = QStringLiteral("FTP主机端口号不正确！");
        return out;
    }
    const QString sealed = installationKey.seal(s.password);
    if (sealed.isEmpty())
        return out;
    db.keepAlive();
    Transaction tx(db);
    if (!tx.ok() || db.exec(QStringLiteral("delete from Ftp")) < 0
        || db.exec(QStringLiteral("insert into Ftp (FtpHost, FtpUrl, FtpName, FtpPassword, FtpPort) values (?, ?, ?, ?, ?)"),
                   {s.host, s.url, s.name, sealed, s.port})
            != 1
        || !tx.commit())
        return out;
    out.ok = true;
    out.settings = s;
    return out;
}

} // namespace yq::office
