#pragma once

#include <QString>

#include <QTextStream>

namespace yq::tools {

// Creates a new database at the given place ("sqlite:PATH" or a PostgreSQL
// URI) with the schema and the seed rows. Refuses a database that already
// holds tables, changing nothing. Returns the process exit code.
int createDatabaseCommand(const QString& where, const QString& superUserPassword, QTextStream& out,
                          QTextStream& err);

} // namespace yq::tools
