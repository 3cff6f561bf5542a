#pragma once

// A site with a machinery budget, signed in as a maker of that site; the
// helpers set the audit depth of a function and count rows.
#include "db/db.h"
#include "session/session.h"
#include "support/app_fixture.h"

#include <QtTest>

namespace yq::test {

inline const QString kSite = QStringLiteral("一号工地");
inline const QDate kToday(2023, 1, 5);

inline void signInMaker(AppFixture& f, const QString& user = QStringLiteral("张三"))
{
    Session s = f.ctx.session();
    s.curUserName = user;
    s.sites = SiteScope({kSite});
    f.ctx.setSession(s);
}

inline void setDepth(Db& db, const QString& function, int depth)
{
    db.exec("delete from 功能审核级别表 where 功能名称 = ?", {function});
    db.exec("insert into 功能审核级别表 (工地名称, 功能名称, 审核级别) values (?, ?, ?)", {kSite, function, depth});
}

inline int count(Db& db, const QString& sql, const Args& args = {})
{
    return db.firstValue(sql, args).toInt();
}

} // namespace yq::test
