#pragma once

#include "db/db.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace yq {

// The material price lookup of the classic window: the price list 材料价格表
// narrowed by supplier, categories, part of a name and of a 规格.
struct PriceConditions {
    QString supplier;  // CmbJg(0)
    QString category;  // CmbJg(1)
    QString category2; // CmbJg(2)
    QString name;      // TxtJg(0), contained
    QString spec;      // TxtJg(1), contained
};

// The statement, with every typed or chosen value bound; nullopt when no
// condition is given (the grid then keeps what it shows).
struct PriceQuery {
    QString sql;
    Args args;
};
std::optional<PriceQuery> buildPriceQuery(const PriceConditions& c, Backend backend);

// The grid's header and one row of texts per price line (without the row
// number); empty when the price list does not exist yet or the read failed.
inline const QString kPriceHeader =
    QStringLiteral("^序号|<供应商名称|^类别|^类别2|品牌|^品名|^规格|单位|^单价|备注|厂家|<省份|<城市");
QVector<QStringList> findPrices(Db& db, const PriceQuery& query);

} // namespace yq
