#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace yq {

class Db;
struct Session;

// The user's print work table: recreated empty, with the columns of a source
// table, before each print, and filled by the printing window. It is a
// temporary table of this connection, so it vanishes with the run and two
// copies signed in as one user never disturb each other.
// A column the work table has beyond those of its source, made with the
// table (never added later), for prints that carry more than the document.
struct WorkColumn {
    enum class Type { Text, Number, Integer };
    QString name; // a name from the program's own code
    Type type = Type::Text;
};
// False when the source is not a table name we may use or can't be copied.
bool MakeTempTable(Db& db, const Session& session, const QString& sourceTable,
                   const QList<WorkColumn>& extraColumns = {});
// The same with only the named columns of the source, in that order, then
// the extra columns: for result tables that take their types from a source.
bool MakeTempTableOf(Db& db, const Session& session, const QString& sourceTable, const QStringList& columns,
                     const QList<WorkColumn>& extraColumns = {});
// The work table made from the columns alone, for result tables of their
// own (summaries, analyses) rather than copies of a document table.
bool MakeWorkTable(Db& db, const Session& session, const QList<WorkColumn>& columns);
// Inserts rows into the work table's named columns, one prepared statement
// in one transaction; false (and nothing written) on a failure.
bool InsertWorkRows(Db& db, const Session& session, const QStringList& columns, const QList<QVariantList>& rows);
// Drops the work table when it exists.
void DropTempTable(Db& db, const Session& session);
// Drops the work table and the work view; called when the program ends.
void DropWorkObjects(Db& db, const Session& session);

} // namespace yq
