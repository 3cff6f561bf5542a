#pragma once

#include <QString>

#include <optional>

namespace yq {
class Db;
} // namespace yq

namespace yq::suppliers {

// The filters of the bulk price delete; a filter whose text is empty after
// trimming is not in force.
struct PriceDeleteFilters {
    QString supplier;  // 供应商名称
    QString category;  // 类别
    QString category2; // 类别2
    QString brand;     // 品牌
    QString name;      // 品名
    QString spec;      // 规格

    bool any() const;
};

// Deletes every price matching all filters in force, each an exact match of
// the trimmed text. Without any filter nothing is deleted (0). The number of
// rows deleted, or nullopt when the statement failed.
std::optional<int> deletePrices(Db& db, const PriceDeleteFilters& filters);

// What the dialog tells the user after a delete that ran.
QString deletedMessage(int rows);

} // namespace yq::suppliers
