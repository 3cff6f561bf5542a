#include "materials/master/stock_items.h"

#include "db/db.h"
#include "db/dialect.h"
#include "db/transaction.h"
#include "materials/master/material_names.h"
#include "util/numbers.h"

namespace yq {

namespace {

const QString kStock = QStringLiteral("材料规格表");

// 编号 of the warehouse of that name, 0 for an empty name; nullopt when no
// warehouse has the name (or it can't be read: then ok is false).
std::optional<int> warehouseNumber(Db& db, const QString& name, bool& ok)
{
    ok = true;
    if (name.isEmpty())
        return 0;
    std::optional<int> number;
    ok = db.readUntil(QStringLiteral("select 编号 from 库房信息表 where 名称 = ?"), {name}, [&](const QSqlQuery& q) {
        number = q.value(0).toInt();
        return false;
    });
    return number;
}

// Whether the warehouse holds another row of the item's 品名 and 规格; the
// row being changed (编号 and warehouse) does not count.
std::optional<bool> duplicateIn(Db& db, const StockItem& item, int warehouseNo, const StockWrite* changing)
{
    QString sql = QStringLiteral("select 1 from 材料规格表 where 品名 = ? and 规格 = ? and 库房编号 = ?");
    Args args{bound(item.name), bound(item.spec), warehouseNo};
    if (changing) {
        sql += QStringLiteral(" and not (编号 = ? and coalesce(库房编号, 0) = ?)");
        args << item.number << changing->rowWarehouseNo;
    }
    bool found = false;
    if (!db.readUntil(sql, args, [&](const QSqlQuery&) {
            found = true;
            return false;
        }))
        return std::nullopt;
    return found;
}

bool insertItem(Db& db, const StockItem& item, int number, int warehouseNo)
{
    return db.exec(QStringLiteral("insert into 材料规格表 (编号, 类别, 品名, 规格, 数量, 单位, 库房编号, 单位平均价格,"
                                  " 类别2, 金额) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {number, bound(item.category), bound(item.name), bound(item.spec), round15(item.quantity),
                    bound(item.unit), warehouseNo, round15(item.averagePrice), bound(item.subCategory),
                    round15(item.amount)}) == 1;
}

// Removes the chosen row; -1 on failure, else the rows removed.
int deleteRow(Db& db, int number, int warehouseNo)
{
    return db.exec(QStringLiteral("delete from 材料规格表 where 编号 = ? and coalesce(库房编号, 0) = ?"),
                   {number, warehouseNo});
}

StockSaved failed(StockSaveStatus status = StockSaveStatus::Failed)
{
    return {status, 0};
}

} // namespace

StockSaved saveStockItem(Db& db, const StockWrite& w)
{
    if (w.op == OpState::Idle)
        return {StockSaveStatus::NothingToSave, 0};
    db.keepAlive();
    Transaction tx(db);
    // New and moved rows are serialised with the stock postings that create
    // rows, so the duplicate test and the number hold until commit.
    if (!tx.ok() || !dialect::lockForTransaction(db, kStockNoLock))
        return failed();
    bool ok = false;
    const auto warehouseNo = warehouseNumber(db, w.item.warehouse, ok);
    if (!ok)
        return failed();
    if (!warehouseNo)
        return failed(StockSaveStatus::UnknownWarehouse);
    // Checked here, not only by the list the window offered: the list may
    // be older than the user's rights, or bypassed.
    const auto outside = [&](int no) { return w.scope && no != 0 && !w.scope->contains(no); };
    if (outside(*warehouseNo) || (w.op != OpState::Adding && outside(w.rowWarehouseNo)))
        return failed(StockSaveStatus::OutOfScope);

    if (w.op == OpState::Deleting) {
        const int n = deleteRow(db, w.item.number, w.rowWarehouseNo);
        if (n < 0 || !tx.commit())
            return failed();
        return {n == 0 ? StockSaveStatus::NotFound : StockSaveStatus::Saved, w.item.number};
    }

    const bool adding = w.op == OpState::Adding;
    if (*warehouseNo != 0) {
        const auto dup = duplicateIn(db, w.item, *warehouseNo, adding ? nullptr : &w);
        if (!dup)
            return failed();
        if (*dup)
            return failed(adding ? StockSaveStatus::DuplicateOnAdd : StockSaveStatus::DuplicateOnModify);
    }

    int number = w.item.number;
    if (adding && w.proposedNo && *w.proposedNo == number) {
        const auto taken = takeFreeNo(db, kStock, number);
        if (!taken)
            return failed();
        number = *taken;
    }
    if (!adding) {
        const int n = deleteRow(db, number, w.rowWarehouseNo);
        if (n < 0)
            return failed();
        if (n == 0)
            return failed(StockSaveStatus::NotFound);
    }
    if (!insertItem(db, w.item, number, *warehouseNo) ||
        !ensureMaterialName(db, w.item.category, w.item.subCategory, w.item.name) || !tx.commit())
        return failed();
    return {StockSaveStatus::Saved, number};
}

StockList listStockItems(Db& db, const QString& warehouse, const QString& category, const QString& subCategory)
{
    StockList list;
    db.keepAlive();
    QString sql = QStringLiteral(
        "select s.编号, s.类别, s.类别2, s.品名, s.规格, s.数量, s.单位, k.名称, s.单位平均价格, s.金额, s.库房编号"
        " from 材料规格表 s left join 库房信息表 k on k.编号 = s.库房编号 and s.库房编号 <> 0"
        " where s.库房编号 = (select 编号 from 库房信息表 where 名称 = ?)");
    Args args{bound(warehouse)};
    if (!category.trimmed().isEmpty()) {
        sql += QStringLiteral(" and s.类别 = ?");
        args << category;
    }
    if (!subCategory.trimmed().isEmpty()) {
        sql += QStringLiteral(" and s.类别2 = ?");
        args << subCategory;
    }
    sql += QStringLiteral(" order by s.编号");
    list.ok = db.forEach(sql, args, [&](const QSqlQuery& q) {
        StockListRow row;
        for (int col = 0; col < 10; ++col) {
            // QSqlQuery::isNull: the server driver hands a null figure over as 0.
            const bool null = q.isNull(col);
            const bool figure = col == 5 || col == 8 || col == 9;
            if (col == 5 && null)
                row.cells << QStringLiteral("0");
            else if (figure && !null)
                row.cells << plainNumber(q.value(col).toDouble());
            else
                row.cells << (null ? QString() : q.value(col).toString());
        }
        row.warehouseNo = q.value(10).toInt();
        list.rows << row;
    });
    return list;
}

QList<CategoryNode> categoryTree(Db& db, const QString& warehouse)
{
    QList<CategoryNode> nodes;
    db.keepAlive();
    db.forEach(QStringLiteral("select distinct 类别, 类别2 from 材料规格表"
                              " where 库房编号 = (select 编号 from 库房信息表 where 名称 = ?) and 类别 is not null"
                              " order by 类别, 类别2"),
               {bound(warehouse)}, [&](const QSqlQuery& q) {
                   const QString category = q.value(0).toString();
                   if (nodes.isEmpty() || nodes.last().category != category)
                       nodes.append({category, {}});
                   const QString sub = q.value(1).toString();
                   if (!sub.isEmpty())
                       nodes.last().subCategories << sub;
               });
    return nodes;
}

} // namespace yq
