#include "numbering/whole_numbers.h"

#include "db/db.h"
#include "db/dialect.h"

#include <QSqlQuery>

namespace yq {

std::optional<int> takeNextWholeNo(Db& db, const QString& table)
{
    // The table name is spliced, so only the three known ones pass.
    QString lockKey;
    if (table == QStringLiteral("材料规格表"))
        lockKey = kStockNoLock;
    else if (table == QStringLiteral("材料品名表"))
        lockKey = kCatalogueNoLock;
    else if (table == QStringLiteral("库房信息表"))
        lockKey = kWarehouseNoLock;
    else
        return std::nullopt;
    if (!dialect::lockForTransaction(db, lockKey))
        return std::nullopt;
    int high = 0;
    const bool ran = db.readUntil(QStringLiteral("select max(编号) from ") + table, {}, [&](const QSqlQuery& q) {
        high = q.value(0).toInt(); // null (empty table) reads as 0
        return false;
    });
    if (!ran)
        return std::nullopt;
    return high + 1;
}

} // namespace yq
