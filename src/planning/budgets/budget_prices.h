#pragma once

#include <QString>

#include <optional>

namespace yq {
class Db;
struct Session;
}

namespace yq::budgets {

// What choosing a material's 规格 on a budget line fills in.
struct MaterialPriceFill {
    // 单位 of the material in the user's warehouses; empty when none of them
    // holds it (the unit cell is then emptied).
    QString unit;
    // 预算单价 as plain decimal text; nothing leaves the price cell as it is.
    std::optional<QString> price;
};

// The unit and the unit price for a chosen material (品名, 规格, trimmed
// here). The price is the average price (单位平均价格) the stock keeps in any
// warehouse, else the unit price of the latest receipt of the material on or
// before the budget date (`LastReceiptPrice`). Failures count as "not found".
MaterialPriceFill LookupMaterialPrice(Db& db, const Session& session, const QString& name, const QString& spec,
                                      const QString& budgetDate);

// 单价 of the latest receipt line (材料入库表) of the material dated on or
// before the budget date (any form storedDate reads); nothing when there is
// none or the date is no date.
std::optional<double> LastReceiptPrice(Db& db, const QString& name, const QString& spec, const QString& budgetDate);

} // namespace yq::budgets
