#include "app/main_windows/web_links.h"

#include "db/connection.h"
#include "seams/prompt.h"
#include "seams/shell.h"
#include "session/app_context.h"
#include "db/db.h"
#include "settings/conn_settings.h"
#include "settings/install_settings.h"
#include "text/md5.h"

namespace yq {

namespace {

QString textOr(const QVariant& v, const QString& fallback)
{
    return v.isNull() || !v.isValid() ? fallback : v.toString().trimmed();
}

const QString kDefaultPort = QStringLiteral("8080");
const QString kDefaultPath = QStringLiteral("NEWQVSoft7");

} // namespace

QString serverHostOf(const QString& dbServerHost)
{
    const int comma = dbServerHost.indexOf(QLatin1Char(','));
    return comma < 0 ? dbServerHost : dbServerHost.left(comma);
}

QString webLoginToken(const QString& userName, const QString& serverHost, const QString& catalog)
{
    Md5 md5;
    return md5.Md5_String_Calc(userName + serverHost + catalog);
}

WebAppLookup lookupWebApp(Db& directory, const QString& serverHost, const QString& catalog)
{
    WebAppLookup out;
    const Rows r = directory.rows(QStringLiteral("select APP服务器, BS端口号, BS版本 from 客户表"
                                                 " where 服务器IP = ? and 数据库名称 = ?"),
                                  {serverHost, catalog});
    if (!r.ok)
        return out;
    if (r.empty()) {
        out.status = LookupStatus::NoRow;
        return out;
    }
    out.status = LookupStatus::Found;
    out.row = {r[0].value(0), r[0].value(1), r[0].value(2)};
    return out;
}

QString webAppAddress(const WebAppRow& row, const QString& defaultHost, const QString& token)
{
    const QString server = textOr(row.appServer, defaultHost);
    if (server.isEmpty())
        return {};
    return QStringLiteral("http://") + server + QLatin1Char(':') + textOr(row.port, kDefaultPort) + QLatin1Char('/')
           + textOr(row.path, kDefaultPath) + QStringLiteral("/ExamineAction?act=login&md5=") + token;
}

QString dashboardAddress(const WebAppRow& row, const QString& defaultHost, const QString& token)
{
    const QString server = textOr(row.appServer, defaultHost);
    if (server.isEmpty())
        return {};
    return QStringLiteral("http://") + server + QStringLiteral(":8080/screen/?md5=") + token;
}

std::unique_ptr<Db> openDirectoryDb(const ConnSettings& settings, QString* error)
{
    if (!settings.complete())
        return nullptr;
    // The directory is always a server database, whatever this run's edition.
    std::optional<ConnSpec> spec = connSpecFor(settings, 2, QString());
    if (!spec)
        return nullptr;
    spec->connectTimeoutSec = 5;
    return openDb(*spec, error);
}

bool lookUpDirectoryUser(Db& directory, const QString& serverHost, const QString& catalog, const QString& userName)
{
    return directory.rows(QStringLiteral("select id from qv_usertable where db_ip = ? and db_Name = ? and userid = ?"),
                          {serverHost, catalog, userName})
        .ok;
}

void openWebPage(AppContext& ctx, Db* directory, bool dashboard, const QString& defaultHost)
{
    const QString host = serverHostOf(ctx.connConfig.dbServerHost);
    const QString catalog = ctx.connConfig.db.catalog;
    const WebAppLookup found = directory ? lookupWebApp(*directory, host, catalog) : WebAppLookup{};
    if (found.status == LookupStatus::Failed) {
        ctx.prompt().message(kDirectoryUnreachable, kPromptCaption, Prompt::Icon::None);
        return;
    }
    const QString token = webLoginToken(ctx.session().curUserName, host, catalog);
    const QString address = found.status == LookupStatus::NoRow ? QString()
                            : dashboard ? dashboardAddress(found.row, defaultHost, token)
                                        : webAppAddress(found.row, defaultHost, token);
    if (address.isEmpty()) {
        ctx.prompt().message(kWebAppUnknown, kPromptCaption, Prompt::Icon::None);
        return;
    }
    if (ctx.shell())
        ctx.shell()->open(address);
}

} // namespace yq
