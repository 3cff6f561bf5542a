#pragma once

#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

namespace yq {

class AppContext;
class Db;
struct ConnSettings;

// The companion web application's pages, opened in the browser already
// signed in by a token. Where the web application of this database runs is
// recorded in the hosted directory's 客户表.

// The host of a server line "host[,port]".
QString serverHostOf(const QString& dbServerHost);

// The login token: MD5 over the GBK bytes of user name, server host and
// catalog, joined without separator, as 32 upper-case hex digits.
QString webLoginToken(const QString& userName, const QString& serverHost, const QString& catalog);

// The 客户表 row of this database; columns may be null.
struct WebAppRow {
    QVariant appServer; // APP服务器
    QVariant port;      // BS端口号
    QVariant path;      // BS版本
};

enum class LookupStatus { Found, NoRow, Failed };
struct WebAppLookup {
    LookupStatus status = LookupStatus::Failed;
    WebAppRow row;
};
WebAppLookup lookupWebApp(Db& directory, const QString& serverHost, const QString& catalog);

// The addresses; empty when no server can be named (no row and no
// configured default host), so that nothing like "http://:8080" is opened.
QString webAppAddress(const WebAppRow& row, const QString& defaultHost, const QString& token);
QString dashboardAddress(const WebAppRow& row, const QString& defaultHost, const QString& token);

// The short connection to the hosted directory database, from its settings
// file; nullptr when it is not configured or cannot be opened.
std::unique_ptr<Db> openDirectoryDb(const ConnSettings& settings, QString* error = nullptr);

// Whether the directory knows this user (the launcher's look-up at load);
// false when the look-up could not run.
bool lookUpDirectoryUser(Db& directory, const QString& serverHost, const QString& catalog, const QString& userName);

// Opens the appraisal login page (dashboard false) or the big-screen
// dashboard in the browser; tells the user when the directory cannot be
// reached (directory null) or does not know this database.
void openWebPage(AppContext& ctx, Db* directory, bool dashboard, const QString& defaultHost);

inline const QString kDirectoryUnreachable = QStringLiteral("无法连接APP服务器不能注册移动端用户！");
inline const QString kWebAppUnknown = QStringLiteral("目录服务器中没有本数据库的网页端地址，请联系管理员！");

} // namespace yq
