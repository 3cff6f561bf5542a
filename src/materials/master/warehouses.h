#pragma once

#include "materials/master/master_common.h"

#include <QString>

namespace yq {

class AppContext;
class Db;

// The lowest number n + 1 that is free while n is in use: numbers freed by
// a delete are given again, a number below the lowest in use never is.
// 1 for an empty table, 0 when the query fails.
int NextFreeWarehouseNo(Db& db);

// The number "添加" proposes: NextFreeWarehouseNo, or the highest 编号 + 1
// when that fails.
int proposeWarehouseNo(Db& db);

// Whether a warehouse of that name (compared as given) exists.
bool warehouseNameExists(Db& db, const QString& name);

// KfList texts: warehouse numbers, each followed by a comma ("1,2,5,").
// The list with the number added (unchanged when already there) and the
// list without it; other entries keep their text and order.
QString kfListWith(const QString& kfList, int number);
QString kfListWithout(const QString& kfList, int number);

struct WarehouseSaved {
    SaveOutcome outcome = SaveOutcome::Failed;
    int number = 0; // the number stored (another when the proposed one was taken meanwhile)
};

// Adds the warehouse in one transaction. When grantToUser, the signed-in
// user manages it from now on: his KfList and a 用户权限分拆表 row (QxType 2)
// in the same transaction, and his session's warehouse scope after commit.
WarehouseSaved addWarehouse(AppContext& ctx, int proposedNo, const QString& name, bool grantToUser);

// Renames the warehouse; stock rows and documents keep its number.
SaveOutcome renameWarehouse(Db& db, int number, const QString& name);

// Deletes the warehouse, all its stock rows and every user's right to it in
// one transaction: the 用户权限分拆表 rows and the number in each KfList, so
// that a later warehouse given the same number is granted to nobody by
// accident. The signed-in user's session loses it too. Documents stay.
SaveOutcome deleteWarehouse(AppContext& ctx, int number);

} // namespace yq
