#pragma once

#include <QString>

#include <optional>

namespace yq {

class Db;

// The material master tables number their rows 1, 2, 3 … in 编号. Every
// writer of a new row takes its number under the table's key, so two copies
// never store one number twice.
inline const QString kStockNoLock = QStringLiteral("材料规格表.编号");
inline const QString kCatalogueNoLock = QStringLiteral("材料品名表.编号");
inline const QString kWarehouseNoLock = QStringLiteral("库房信息表.编号");

// The highest 编号 of 材料规格表, 材料品名表 or 库房信息表 plus one (1 for an
// empty table), read under that table's key inside the caller's transaction.
// Nothing for another table, or when the lock or the read fails.
std::optional<int> takeNextWholeNo(Db& db, const QString& table);

} // namespace yq
