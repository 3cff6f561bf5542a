#pragma once

#include <QString>

namespace yq {

class Db;
class SheetTable;
class WarehouseScope;

// The sheet the stock workbook must hold.
inline const QString kStockSheet = QStringLiteral("材料库表");

// How an import of stock rows ended. On a failing row the rows before it
// stay imported (each row commits on its own), and a second run skips them.
struct StockImportResult {
    bool ok = false;
    int imported = 0;
    int skipped = 0;    // already in stock (same 品名, 规格 and 库房编号)
    int failedRow = 0;  // the sheet's row number (the heading row is 1), 0 when none
    QString message;    // for the user when not ok: the file's fault, or the row and why
};

// Whether 材料规格表 has a row of that 品名, 规格 and 库房编号.
bool StockItemExists(Db& db, const QString& name, const QString& spec, int warehouseNo);

// Imports the rows below the heading row; columns by position: 编号, 类别,
// 类别2, 品名, 规格, 单位, 数量, 库房编号, 单位平均价格, 金额. Texts are taken as
// they stand, figures by their leading number (0 when none). A row whose
// 品名, 规格 and 库房编号 are already in stock is skipped; otherwise the row
// and, when missing, its name in 材料品名表 are written in one transaction.
// With a scope (the session's warehouses) a row of another warehouse fails.
StockImportResult importStockRows(Db& db, const SheetTable& sheet, const WarehouseScope* scope = nullptr);

// The same from the sheet 材料库表 of a workbook (.xls or .xlsx). A file
// that cannot be read imports nothing.
StockImportResult ImportStockWorkbook(Db& db, const QString& path, const WarehouseScope* scope = nullptr);

} // namespace yq
