#include "print/work_table.h"

#include "db/db.h"
#include "db/dialect.h"
#include "db/identifiers.h"
#include "session/session.h"

namespace yq {

namespace {

bool makeWorkTable(Db& db, const Session& session, const QString& sourceTable, const QString& sourceColumns,
                   const QList<WorkColumn>& extraColumns)
{
    db.keepAlive();
    DropTempTable(db, session);
    if (!isSafeIdentifier(sourceTable))
        return false;
    QString extra;
    for (const WorkColumn& c : extraColumns) {
        if (!isSafeIdentifier(c.name))
            return false;
        const char* type = c.type == WorkColumn::Type::Number    ? "double precision"
                           : c.type == WorkColumn::Type::Integer ? "integer"
                                                                 : "text";
        extra += QStringLiteral(", cast(null as %1) as %2").arg(QLatin1String(type), c.name);
    }
    return db.execSql(dialect::createTempTableAs(
        session.printTable(), QStringLiteral("select %1%2 from %3 where 1=2").arg(sourceColumns, extra, sourceTable)));
}

} // namespace

bool MakeTempTable(Db& db, const Session& session, const QString& sourceTable,
                   const QList<WorkColumn>& extraColumns)
{
    return makeWorkTable(db, session, sourceTable, sourceTable + QStringLiteral(".*"), extraColumns);
}

bool MakeTempTableOf(Db& db, const Session& session, const QString& sourceTable, const QStringList& columns,
                     const QList<WorkColumn>& extraColumns)
{
    if (columns.isEmpty())
        return false;
    for (const QString& c : columns)
        if (!isSafeIdentifier(c))
            return false;
    return makeWorkTable(db, session, sourceTable, columns.join(QLatin1Char(',')), extraColumns);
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
