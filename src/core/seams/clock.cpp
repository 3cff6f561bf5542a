#include "seams/clock.h"

#include "db/db.h"
#include "db/dialect.h"

namespace yq {

QDateTime ServerClock::now() const
{
    return QDateTime::currentDateTime().addMSecs(m_offsetMs);
}

bool ServerClock::syncWithServer(Db& db)
{
    const QVariant v = db.firstValue(dialect::serverNowSql(db.backend()));
    if (isNothing(v))
        return false;
    const QDateTime server = QDateTime::fromString(v.toString().left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!server.isValid())
        return false;
    m_offsetMs = QDateTime::currentDateTime().msecsTo(server);
    return true;
}

} // namespace yq
