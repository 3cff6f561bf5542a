#pragma once

#include "db/db.h"

#include <QList>
#include <QString>

namespace yq {

// Inserts many rows of equal width with multi-row statements
// ("<head> values (?,…),(?,…)"), a few hundred rows per statement. No rows:
// no statement. False at the first statement that fails.
bool insertRows(Db& db, const QString& head, const QList<Args>& rows);

} // namespace yq
