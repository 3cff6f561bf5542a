#pragma once

#include "db/db.h"
#include "documents/line_sink.h"
#include "materials/rentals/rental_note.h"

#include <QList>
#include <QString>

#include <optional>

namespace yq::rentals {

// A rental plan's open lines as grid rows (RentalColumn cells): every plan
// line that hires have not yet taken in full, with what is still open in 数量
// and the plan price in 日租金 unless the plan hides its prices.
struct PlanImport {
    QList<GridRow> lines;
    PriceFlags flags;  // the plan's price lock and hidden prices
    QString site;      // the plan's site
    QString message;   // "该采购计划已经入库完毕，请重新选择采购计划！" when nothing is open
};
std::optional<PlanImport> importRentalPlan(Db& db, const QString& planNo);

// A rental contract's flags: its price prevails (价格修改标志) and whether a
// note may hold materials beyond its lines (超采标志).
std::optional<PriceFlags> rentalContractFlags(Db& db, const QString& contractNo);

// The contract's lines as grid rows: 合同数量 in 总量, 合同单价 in 日租金.
std::optional<QList<GridRow>> importRentalContract(Db& db, const QString& contractNo);

// Plan lines held against a contract: lines it does not cover are dropped
// unless it allows buying beyond them; covered lines take its price unless
// the plan's price prevails and the contract's does not. The message when
// no line is left.
struct ContractCheck {
    QList<GridRow> lines;
    QString message; // "该供应商的该供销合同中的材料不在该采购计划中，请检查！"
};
std::optional<ContractCheck> checkAgainstContract(Db& db, const QString& contractNo, const QList<GridRow>& lines,
                                                  const PriceFlags& plan, const PriceFlags& contract);

} // namespace yq::rentals
