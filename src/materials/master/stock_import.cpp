#include "materials/master/stock_import.h"

#include "db/db.h"
#include "db/dialect.h"
#include "db/transaction.h"
#include "materials/master/master_common.h"
#include "materials/master/material_names.h"
#include "session/scopes.h"
#include "sheets/sheet_reader.h"
#include "util/numbers.h"

#include <optional>

namespace yq {

namespace {

QString rowFailed(int sheetRow, const QString& reason, int imported)
{
    return QStringLiteral("材料库表第%1行导入失败：%2。此前已导入%3行，再次导入时已导入的行将被跳过。")
        .arg(sheetRow)
        .arg(reason)
        .arg(imported);
}

std::optional<bool> stockRowExists(Db& db, const QString& name, const QString& spec, int warehouseNo)
{
    bool found = false;
    if (!db.readUntil(QStringLiteral("select 1 from 材料规格表 where 品名 = ? and 规格 = ? and 库房编号 = ?"),
                      {bound(name), bound(spec), warehouseNo}, [&](const QSqlQuery&) {
                          found = true;
                          return false;
                      }))
        return std::nullopt;
    return found;
}

enum class RowResult { Imported, Skipped, Failed, OutOfScope };

RowResult importRow(Db& db, const SheetTable& sheet, int r, int number, int warehouseNo,
                    const WarehouseScope* scope)
{
    const QString category = sheet.text(r, 1);
    const QString subCategory = sheet.text(r, 2);
    const QString name = sheet.text(r, 3);
    const QString spec = sheet.text(r, 4);
    Transaction tx(db);
    // The test and the insert hold off other writers of new stock rows.
    if (!tx.ok() || !dialect::lockForTransaction(db, kStockNoLock))
        return RowResult::Failed;
    const auto exists = stockRowExists(db, name, spec, warehouseNo);
    if (!exists)
        return RowResult::Failed;
    if (*exists)
        return RowResult::Skipped;
    // Only the user's warehouses receive rows (a row already there is skipped
    // as in any warehouse).
    if (scope && !scope->contains(warehouseNo))
        return RowResult::OutOfScope;
    const bool written =
        db.exec(QStringLiteral("insert into 材料规格表 (编号, 类别, 类别2, 品名, 规格, 单位, 数量, 库房编号, 单位平均价格,"
                               " 金额) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {number, bound(category), bound(subCategory), bound(name), bound(spec), bound(sheet.text(r, 5)),
                 round15(sheet.number(r, 6)), warehouseNo, round15(sheet.number(r, 8)),
                 round15(sheet.number(r, 9))}) == 1 &&
        ensureMaterialName(db, category, subCategory, name);
    return written && tx.commit() ? RowResult::Imported : RowResult::Failed;
}

} // namespace

bool StockItemExists(Db& db, const QString& name, const QString& spec, int warehouseNo)
{
    return stockRowExists(db, name, spec, warehouseNo).value_or(false);
}

StockImportResult importStockRows(Db& db, const SheetTable& sheet, const WarehouseScope* scope)
{
    StockImportResult result;
    db.keepAlive();
    for (int r = 1; r < sheet.rowCount(); ++r) {
        const int sheetRow = r + 1;
        const auto number = wholeNumber(sheet.number(r, 0));
        const auto warehouseNo = wholeNumber(sheet.number(r, 7));
        QString reason;
        if (!number)
            reason = QStringLiteral("编号超出范围");
        else if (!warehouseNo)
            reason = QStringLiteral("库房编号超出范围");
        else {
            switch (importRow(db, sheet, r, *number, *warehouseNo, scope)) {
            case RowResult::Imported:
                ++result.imported;
                continue;
            case RowResult::Skipped:
                ++result.skipped;
                continue;
            case RowResult::Failed:
                reason = QStringLiteral("数据库拒绝写入该行");
                break;
            case RowResult::OutOfScope:
                reason = QStringLiteral("您没有该库房的权限");
                break;
            }
        }
        result.failedRow = sheetRow;
        result.message = rowFailed(sheetRow, reason, result.imported);
        return result;
    }
    result.ok = true;
    return result;
}

StockImportResult ImportStockWorkbook(Db& db, const QString& path, const WarehouseScope* scope)
{
    const SheetResult read = readSheet(path, kStockSheet);
    if (!read.ok()) {
        StockImportResult result;
        result.message = read.message;
        return result;
    }
    return importStockRows(db, read.table, scope);
}

} // namespace yq
