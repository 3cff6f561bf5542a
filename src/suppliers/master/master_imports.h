#pragma once

#include <QString>

namespace yq {
class Db;
} // namespace yq

namespace yq::suppliers {

// The outcome of an import: whether the rows went in, how many, and what
// to tell the user (the success notice or why nothing was imported).
struct ImportResult {
    bool ok = false;
    int rows = 0;
    QString message;
};

inline const QString kImportDone = QStringLiteral("数据导入成功！");

// Suppliers from the sheet "原材料供应商" of a workbook (.xls or .xlsx):
// one supplier per row below the headings, columns by position (编号, 类别,
// 供应商名称, 姓名, 法人职务, 邮政编号, 电话, 地址, 付款限额, 银行, 银行帐号,
// 核算标志, 信用代码, 票据类型, 税率). A row whose 编号 is empty or 0 ends the
// sheet. The whole sheet goes in at once or not at all: a row that cannot
// be imported (a number that is none, kind flags the supplier tab would
// refuse, a number or name already registered) leaves the table as it was
// and is named in the message.
ImportResult importSuppliers(Db& db, const QString& workbook);

// Prices from the sheet "原材料价格": column 0 is the template's row number,
// then 供应商名称, 类别, 类别2, 品牌, 品名, 规格, 单位, 单位平均价格, 厂家, 省份,
// 城市, 区县, 电话, 备注. Every row to the end of the sheet; all or nothing,
// as the supplier import. Prices already listed are not looked for: the
// same workbook imported twice lists its prices twice.
ImportResult importPrices(Db& db, const QString& workbook);

} // namespace yq::suppliers
