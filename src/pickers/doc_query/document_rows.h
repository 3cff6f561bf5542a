#pragma once

#include "db/db.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace yq::docquery {

// The list rows of one document as the document query of `code` lists them
// (its head, 编号 = the trimmed number bound, its tail), without the running
// number the list grid writes itself: what an entry window shows when the
// work centre reopens a rejected document. Nothing when the code is unknown
// or the statement failed.
std::optional<QList<QStringList>> documentRows(Db& db, int code, const QString& number);

} // namespace yq::docquery
