#include "materials/master/material_names.h"

#include "db/db.h"
#include "db/dialect.h"
#include "db/transaction.h"

namespace yq {

namespace {

const QString kNames = QStringLiteral("材料品名表");

bool insertName(Db& db, int number, const QString& category, const QString& subCategory, const QString& name)
{
    return db.exec(QStringLiteral("insert into 材料品名表 (编号, 类别, 品名, 类别2) values (?, ?, ?, ?)"),
                   {number, bound(category), bound(name), bound(subCategory)}) == 1;
}

SaveOutcome outcomeOf(int rowsAffected)
{
    if (rowsAffected < 0)
        return SaveOutcome::Failed;
    return rowsAffected == 0 ? SaveOutcome::NotFound : SaveOutcome::Saved;
}

} // namespace

bool materialNameExists(Db& db, const QString& name)
{
    return db.exists(QStringLiteral("select 1 from 材料品名表 where 品名 = ?"), {bound(name)});
}

NameSaved addMaterialName(Db& db, const MaterialName& row)
{
    db.keepAlive();
    Transaction tx(db);
    if (!tx.ok())
        return {};
    const auto number = takeFreeNo(db, kNames, row.number);
    if (!number || !insertName(db, *number, row.category, row.subCategory, row.name) || !tx.commit())
        return {};
    return {SaveOutcome::Saved, *number};
}

SaveOutcome modifyMaterialName(Db& db, const MaterialName& row)
{
    db.keepAlive();
    return outcomeOf(db.exec(QStringLiteral("update 材料品名表 set 类别 = ?, 类别2 = ?, 品名 = ? where 编号 = ?"),
                             {bound(row.category), bound(row.subCategory), bound(row.name), row.number}));
}

SaveOutcome deleteMaterialName(Db& db, int number)
{
    db.keepAlive();
    return outcomeOf(db.exec(QStringLiteral("delete from 材料品名表 where 编号 = ?"), {number}));
}

bool ensureMaterialName(Db& db, const QString& category, const QString& subCategory, const QString& name)
{
    // The lock first: two copies adding the same new name add it once.
    if (!dialect::lockForTransaction(db, kCatalogueNoLock))
        return false;
    bool found = false;
    const bool ran = db.readUntil(QStringLiteral("select 1 from 材料品名表 where 类别 = ? and coalesce(类别2, '') = ?"
                                                 " and 品名 = ?"),
                                  {bound(category), bound(subCategory), bound(name)}, [&](const QSqlQuery&) {
                                      found = true;
                                      return false;
                                  });
    if (!ran)
        return false;
    if (found)
        return true;
    const auto number = takeFreeNo(db, kNames, std::nullopt);
    return number && insertName(db, *number, category, subCategory, name);
}

} // namespace yq
