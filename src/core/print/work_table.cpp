#include "print/work_table.h"

#include "db/db.h"
#include "db/dialect.h"
#include "db/identifiers.h"
#include "db/statement.h"
#include "db/transaction.h"
#include "session/session.h"

namespace yq {

namespace {

// "cast(null as <type>) as <name>": a column of the type in a select.
QString nullColumn(const WorkColumn& c)
{
    const char* type = c.type == WorkColumn::Type::Number    ? "double precision"
                       : c.type == WorkColumn::Type::Integer ? "integer"
                                                             : "text";
    return QStringLiteral("cast(null as %1) as %2").arg(QLatin1String(type), c.name);
}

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
        extra += QStringLiteral(", ") + nullColumn(c);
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

bool MakeWorkTable(Db& db, const Session& session, const QList<WorkColumn>& columns)
{
    if (columns.isEmpty())
        return false;
    db.keepAlive();
    DropTempTable(db, session);
    QStringList cols;
    for (const WorkColumn& c : columns) {
        if (!isSafeIdentifier(c.name))
            return false;
        cols << nullColumn(c);
    }
    return db.execSql(
        dialect::createTempTableAs(session.printTable(), QStringLiteral("select %1 where 1=2").arg(cols.join(u','))));
}

bool InsertWorkRows(Db& db, const Session& session, const QStringList& columns, const QList<QVariantList>& rows)
{
    for (const QString& c : columns)
        if (!isSafeIdentifier(c))
            return false;
    if (rows.isEmpty())
        return true;
    Transaction tx(db);
    if (!tx.ok())
        return false;
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    Statement insert(db, QStringLiteral("insert into %1 (%2) values (%3)")
                             .arg(session.printTable(), columns.join(u','), marks.join(u',')));
    for (const QVariantList& r : rows)
        if (insert.exec(r) < 0)
            return false;
    return tx.commit();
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
