#pragma once

#include <QString>

namespace yq {

class Db;

// The built-in superuser account.
inline const QString kSuperUserName = QStringLiteral("kolva");
inline const QString kSuperUserId = QStringLiteral("010001");
// The build number the database must carry.
inline constexpr int kProgBuild = 20230101;

// The operation types whose passwords guard dangerous operations.
const QStringList& operationPasswordTypes();

// Creates every table and view and the seed rows of a new database in one
// transaction: the version, the administrators' group, the superuser with
// the given password hash and every function right, the function catalogue
// and the operation types without passwords. Nothing is left on failure.
bool createDatabase(Db& db, const QString& superUserPasswordHash, QString* error);

// True when the database already holds our tables.
bool databaseHasSchema(Db& db);

} // namespace yq
