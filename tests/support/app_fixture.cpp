#include "support/app_fixture.h"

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
    Session s = Session::fromUserRow(r[0], sites);
    t.db().forEach(QStringLiteral("select 功能名称 from 用户权限明细表 where 用户编号 = ?"), {personId},
                   [&](const QSqlQuery& q) { s.rights.insert(q.value(0).toString().trimmed()); });
    ctx.setSession(std::move(s));
}

} // namespace yq::test
