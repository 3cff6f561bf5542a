#pragma once

// The sites of the benchmarks: "工地1" … "工地n", and a session of kolva over
// all of them.
#include "session/session.h"

#include <QStringList>

namespace yq::bench {

inline QString siteName(int i)
{
    return QStringLiteral("工地%1").arg(i);
}

inline Session sessionOverSites(int sites)
{
    Session s;
    s.curUserId = QStringLiteral("010001");
    s.curUserName = QStringLiteral("kolva");
    QStringList names;
    for (int i = 1; i <= sites; ++i)
        names << siteName(i);
    s.sites = SiteScope(names);
    return s;
}

} // namespace yq::bench
