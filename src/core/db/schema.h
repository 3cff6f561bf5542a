#pragma once

#include "db/backend.h"

#include <QString>
#include <QStringList>

namespace yq {

class Db;

// The database's tables and views are defined in schema/*.sql with neutral
// type tokens (TEXT, DATE, STAMP, INT, FLAG, NUM, BLOB, ID, @AUDIT); these
// turn them into statements of one backend.
namespace schema {

// The 26 audit columns every audited document carries.
const QStringList& auditColumns();

// Translates one schema file's text into its statements for a backend.
QStringList translate(const QString& text, Backend backend);

// Every statement of the built-in schema, files in name order.
QStringList statements(Backend backend);

// Runs the built-in schema on db (the caller holds the transaction).
bool apply(Db& db, QString* error);

} // namespace schema
} // namespace yq
