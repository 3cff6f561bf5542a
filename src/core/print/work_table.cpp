#include "print/work_table.h"

#include "db/db.h"
#include "db/dialect.h"
#include "db/identifiers.h"
#include "session/session.h"

namespace yq {

bool MakeTempTable(Db& db, const Session& session, const QString& sourceTable)
{
    db.keepAlive();
    DropTempTable(db, session);
    if (!isSafeIdentifier(sourceTable))
        return false;
    return db.execSql(dialect::createTempTableAs(session.printTable(),
                                                 QStringLiteral("select * from %1 where 1=2").arg(sourceTable)));
}

void DropTempTable(Db& db, const Session& session)
{
    db.keepAlive();
    db.execSql(dialect::dropTempTableIfExists(db.backend(), session.printTable()));
}

void DropWorkObjects(Db& db, const Session& session)
{
    db.execSql(dialect::dropTempViewIfExists(db.backend(), session.printView()));
    DropTempTable(db, session);
}

} // namespace yq
