#include "support/app_fixture.h"

#include "admin/rights/login.h"
#include "db/database_setup.h"

#include <QTemporaryDir>

namespace yq::test {

namespace {

AppPaths testPaths()
{
    static QTemporaryDir dir;
    return AppPaths(dir.path(), dir.path() + QStringLiteral("/resources"), dir.path() + QStringLiteral("/tmp"));
}

} // namespace

AppFixture::AppFixture() : ctx(t.db(), prompt, clock, testPaths(), modal, windows)
{
    ctx.setShell(&shell);
    if (t.ok())
        signIn(kSuperUserId);
}

void AppFixture::signIn(const QString& personId, const QStringList& sites)
{
    const Rows r = t.db().rows(QStringLiteral("select * from 用户表 where PersonID = ?"), {personId});
    if (r.empty())
        return;
    LoginResult login;
    login.user = r[0];
    login.functionList = r[0].value(QStringLiteral("Functionlist")).toString();
    ctx.setSession(SessionForUser(t.db(), login, sites));
}

} // namespace yq::test
