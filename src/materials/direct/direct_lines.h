#pragma once

#include "documents/line_sink.h"
#include "materials/receipts/receipt_import.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace yq {
class Db;
struct Session;
} // namespace yq

namespace yq::direct {

// The sheet of a direct-delivery workbook: a heading row, then one line per
// row, sheet column n as grid column n (column 0 not read).
inline const QString kDirectSheet = QStringLiteral("材料直进直出表");
inline const QString kPlanUsedUp = QStringLiteral("该采购计划已经入库完毕，请重新选择采购计划！");
inline const QString kContractNotInPlan = QStringLiteral("该供应商的该供销合同中的材料不在该采购计划中，请检查！");

// Reads the sheet down to the first row without a 一级类别; 数量, 单价 and 金额
// as the number their text begins with. A workbook the reader cannot open or
// one without the sheet gives the reader's message and no lines.
receipts::ReceiptSheetRead importSheetLines(const QString& path);

// Puts lines (13 cells each) into the grid's free rows (columns 1 to 12 all
// empty) from the top, appending rows when none is left; a row holding
// anything is never written over. Returns how many lines were placed.
int placeLines(LineSink& grid, const QList<QStringList>& lines);

// What a plan hands to an empty grid: its open lines (grid rows of 13
// cells, no warehouse), their open quantity priced at 计划单价 unless the plan
// hides its prices, and its price flags.
struct PlanLoad {
    bool ok = false;
    QList<QStringList> rows;
    QString site;      // the plan's site as stored
    PriceFlags flags;
    qint64 totalCents = 0;
};
PlanLoad loadPlanLines(Db& db, const Session& session, const QString& site, const QString& planNo);

// The contract's price lock and over-purchase switch (all off when it is gone).
PriceFlags contractFlags(Db& db, const QString& contractNo);

// Every line of a supply contract as grid rows (13 cells, no warehouse).
struct ContractLoad {
    bool ok = false;
    QList<QStringList> rows;
    qint64 totalCents = 0;
};
ContractLoad loadContractLines(Db& db, const QString& contractNo);

// Plan lines (grid rows down to the first without 品名) held against a supply
// contract: a material the contract lacks is dropped unless the contract
// allows over-purchase; a material it has takes 合同单价 and a recomputed
// 金额, except while the plan locks its prices and the contract does not.
struct ContractCheck {
    bool ok = false;
    QList<QStringList> rows; // the lines kept, in order
    bool noneLeft() const { return rows.isEmpty(); }
};
ContractCheck checkLinesAgainstContract(Db& db, const QString& contractNo, const QList<QStringList>& planRows,
                                        bool planPriceLocked, const PriceFlags& contract);

// What a picked 规格 brings: the unit of the warehouse's catalogue row, and
// the price of the supplier's price list for that warehouse, else the
// catalogue's average price (0 without one).
struct SpecFill {
    QString unit;
    QString price;
};
SpecFill specFill(Db& db, const QString& supplier, const QString& warehouse, const QString& category,
                  const QString& name, const QString& spec);

} // namespace yq::direct
