#pragma once

#include "materials/master/master_common.h"
#include "session/scopes.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace yq {

class Db;

// One stock row of 材料规格表 as the stock tab shows and writes it.
struct StockItem {
    int number = 0;      // 编号
    QString category;    // 类别
    QString subCategory; // 类别2, may be empty
    QString name;        // 品名
    QString spec;        // 规格
    QString unit;        // 单位
    double quantity = 0; // 数量
    double averagePrice = 0; // 单位平均价格
    double amount = 0;   // 金额
    QString warehouse;   // 名称 of its warehouse; empty for none
};

// What a save of the stock tab writes.
struct StockWrite {
    OpState op = OpState::Idle;
    StockItem item;
    // The 库房编号 of the row being changed or deleted (0: none). With the
    // row's 编号 it names the row: one 编号 may recur in other warehouses.
    int rowWarehouseNo = 0;
    // The number "添加" proposed. A save that keeps it takes the next free
    // number instead when another copy stored it meanwhile; a number the
    // user typed is stored as typed.
    std::optional<int> proposedNo;
    // The session's warehouses: a row may be written only into one of them
    // (or into none). Unset: not checked.
    std::optional<WarehouseScope> scope;
};

enum class StockSaveStatus {
    Saved,
    NothingToSave,
    NotFound,          // the row being changed or deleted is gone
    Failed,            // the database refused; nothing written
    UnknownWarehouse,  // the warehouse name is not in 库房信息表
    DuplicateOnAdd,    // the warehouse already holds that 品名 and 规格
    DuplicateOnModify, // another row of the warehouse holds that 品名 and 规格
    OutOfScope,        // the warehouse is not one of the user's
};

struct StockSaved {
    StockSaveStatus status = StockSaveStatus::Failed;
    int number = 0; // the 编号 stored
};

// The "SL" save in one transaction: an add inserts the row, a modify
// replaces the chosen row (and so may move it to another warehouse), a
// delete removes it. Add and modify refuse a second row of the same 品名
// and 规格 in the target warehouse, and add the material's name to
// 材料品名表 when it is missing, in the same transaction. Texts are stored
// as given; figures rounded to 15 digits.
StockSaved saveStockItem(Db& db, const StockWrite& write);

// The rows of a warehouse (by name), optionally of one 类别 and 类别2, in
// 编号 order; empty category or second level: no condition on it. Each row
// holds the stock grid's ten texts (编号, 类别, 类别2, 品名, 规格, 数量 (0 when
// null), 单位, the warehouse's 名称, 单位平均价格, 金额; figures as plain
// numbers, null as empty) and the row's 库房编号 (0 when null).
struct StockListRow {
    QStringList cells;
    int warehouseNo = 0;
};
struct StockList {
    bool ok = false;
    QList<StockListRow> rows;
};
StockList listStockItems(Db& db, const QString& warehouse, const QString& category, const QString& subCategory);

// The category tree of a warehouse (by name): each 类别 of its stock rows
// with the non-empty 类别2 under it, sorted.
struct CategoryNode {
    QString category;
    QStringList subCategories;
};
QList<CategoryNode> categoryTree(Db& db, const QString& warehouse);

} // namespace yq
