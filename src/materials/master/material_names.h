#pragma once

#include "materials/master/master_common.h"

#include <QString>

namespace yq {

class Db;

// A row of the material name catalogue 材料品名表.
struct MaterialName {
    int number = 0;      // 编号
    QString category;    // 类别
    QString subCategory; // 类别2, may be empty
    QString name;        // 品名
};

// Whether any catalogue row carries that 品名, whatever its categories.
bool materialNameExists(Db& db, const QString& name);

struct NameSaved {
    SaveOutcome outcome = SaveOutcome::Failed;
    int number = 0; // the number stored (another when the proposed one was taken meanwhile)
};

// The writes of the names tab, each in its own transaction; values are
// stored as given.
NameSaved addMaterialName(Db& db, const MaterialName& row);
SaveOutcome modifyMaterialName(Db& db, const MaterialName& row);
SaveOutcome deleteMaterialName(Db& db, int number);

// Inside the caller's transaction: adds the name (next number, under the
// catalogue lock) when no row has these 类别, 类别2 and 品名; a null and an
// empty 类别2 count as the same. False when the database refused.
bool ensureMaterialName(Db& db, const QString& category, const QString& subCategory, const QString& name);

} // namespace yq
