#include "app/version_check.h"

#include "app/hosted_config.h"
#include "app/info_windows.h"
#include "db/database_setup.h"
#include "db/db.h"
#include "seams/http_get.h"
#include "seams/modal_runner.h"
#include "seams/prompt.h"
#include "seams/shell.h"
#include "session/app_context.h"

#include <QUrl>

namespace yq {

namespace {

constexpr int kTimeoutMs = 10000;

std::optional<QByteArray> fetch(HttpGet& http, const HostedConfig& hosted, const QString& path)
{
    if (hosted.downloadHost.isEmpty())
        return std::nullopt; // no configured host: as if there were no internet, without waiting
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(hosted.downloadHost);
    url.setPath(path);
    return http.get(url, kTimeoutMs);
}

void showNotice(AppContext& ctx, const QString& notice)
{
    NoticeWindow w(notice);
    ctx.modalRunner().run(w);
}

void offerDownload(AppContext& ctx, HttpGet& http, const HostedConfig& hosted)
{
    if (InternetOk(http, hosted) && !hosted.upgradeUrl.isEmpty()) {
        ctx.prompt().message(QStringLiteral("下载完成后，请退出软件，手工安装您下载的升级包！"));
        if (ctx.shell())
            ctx.shell()->open(hosted.upgradeUrl);
    } else {
        ctx.prompt().message(QStringLiteral("未连接到Internet,请向管理员索取最新的升级包！"));
    }
}

} // namespace

bool InternetOk(HttpGet& http, const HostedConfig& hosted)
{
    bool ok = false;
    for (const QString& page : hosted.probeUrls) {
        const auto body = http.get(QUrl(page), kTimeoutMs);
        ok = ok || (body && !body->isEmpty());
    }
    return ok;
}

void CheckDbVersion(AppContext& ctx, HttpGet& http, const HostedConfig& hosted, VersionState& state,
                    const std::function<void()>& endProgram)
{
    if (const auto v = fetch(http, hosted, QStringLiteral("/down/html/download/MyVersion.txt"))) {
        bool ok = false;
        const int n = QString::fromLatin1(*v).trimmed().toInt(&ok);
        if (ok)
            state.publishedBuild = n;
    }
    if (const auto n = fetch(http, hosted, QStringLiteral("/down/html/download/MyNotice.txt")))
        state.notice = QString::fromUtf8(*n);
    const QVariant dbBuild = ctx.db().firstValue(QStringLiteral("select version from MyVersion"));
    if (!isNothing(dbBuild))
        state.databaseBuild = dbBuild.toInt();

    if (state.databaseBuild != kProgBuild) {
        ctx.prompt().message(QStringLiteral("系统检测到您的软件版本与服务器版本不一致,请通知管理员！"));
        showNotice(ctx, state.notice);
        offerDownload(ctx, http, hosted);
        if (endProgram)
            endProgram();
        return;
    }
    if (state.databaseBuild < state.publishedBuild) {
        showNotice(ctx, state.notice);
        if (!ctx.prompt().ask(QStringLiteral("系统检测到有最新版本，系统将下载最新的升级包(请确保您的电脑连接到互联网)"
                                             "您确定要下载吗？")))
            return;
        offerDownload(ctx, http, hosted);
    }
}

} // namespace yq
