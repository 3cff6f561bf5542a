#pragma once

#include "db/backend.h"

#include <QString>

namespace yq {

class Db;

// The few places where the embedded and the server database speak apart.
// Everything else is written in the SQL both understand.
namespace dialect {

// " limit n", appended to a select.
QString limit(int n);

// Appended to a select that reads a row the transaction will write back:
// the server locks the row until the end of the transaction; the embedded
// database needs nothing (its writers are serialised by BEGIN IMMEDIATE).
QString forUpdate(Backend b);

// An amount expression in whole fen, the same on both backends: sums of
// money are taken over it ("sum(" + centsOf("金额") + ")"), never over the
// doubles themselves. The expression is the program's own text.
QString centsOf(const QString& expr);

// Statement giving the database server's local time as "yyyy-mm-dd hh:mm:ss".
QString serverNowSql(Backend b);

// "col like ?" ignoring case, with "\" as escape character; bind
// containsPattern(text) as the value.
QString containsCi(Backend b, const QString& column);
// "%text%" with %, _ and \ escaped so that text matches literally.
QString containsPattern(const QString& text);
QString escapeLike(const QString& text);

// Temporary objects of this connection only.
QString createTempTableAs(const QString& name, const QString& selectSql);
QString dropTempTableIfExists(Backend b, const QString& name);
QString createTempViewAs(const QString& name, const QString& selectSql);
QString dropTempViewIfExists(Backend b, const QString& name);
QString dropTableIfExists(const QString& name);
QString dropViewIfExists(const QString& name);

// Whether a table (or view) of that name exists in the database.
bool tableExists(Db& db, const QString& name);
bool tempTableExists(Db& db, const QString& name);

// Serialises writers of one logical key until the end of the transaction.
// The embedded database is already serialised by BEGIN IMMEDIATE.
bool lockForTransaction(Db& db, const QString& key);

} // namespace dialect
} // namespace yq
