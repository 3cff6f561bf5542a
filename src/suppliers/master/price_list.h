#pragma once

#include "suppliers/master/tab_logic.h"

#include <QString>

namespace yq {
class Db;
} // namespace yq

namespace yq::suppliers {

// The fields of the price tab.
struct PriceForm {
    QString category;  // CmbJG(0): 类别
    QString supplier;  // CmbJG(1): 供应商名称
    QString name;      // CmbJG(2): 品名
    QString spec;      // CmbJG(3): 规格
    QString category2; // CmbJG(4): 类别2
    QString brand;     // CmbJG(5): 品牌
    QString unit;      // CmbDw: 单位
    QString price;     // TxtJG(1): 单位平均价格 (the daily rent of rented materials)
    QString remark;    // TxtJG(2): 备注
};

// The suppliers' material prices 材料价格表. A price is named by its
// supplier, material name, 规格 and brand; its categories are not
// part of that name.
class PriceList {
public:
    explicit PriceList(Db& db) : m_db(db) {}

    static inline const QString kRentalCategory = QStringLiteral("租赁材料");
    static inline const QString kRentQuestion =
        QStringLiteral("您想同步修改所有以前租赁明细表中该供应商该品名的租赁租金吗？修改后将无法恢复");

    // The input check: supplier, name and 规格, and a price typed;
    // an empty remark becomes "无".
    static CheckResult check(PriceForm& form);
    // A price of the same supplier, brand, name and 规格 exists.
    bool exists(const PriceForm& form);
    // The number shown when a supplier is chosen: one above the highest
    // price number of that supplier (prices numbered by other windows), 1
    // when he has none.
    int nextNumber(const QString& supplier);
    // Whether saving asks kRentQuestion first: a modified rented-material price.
    static bool asksRentSync(EditState state, const PriceForm& form);

    // Adds, modifies or deletes the price named by the form. A new rented-
    // material price always rewrites the daily rent of the supplier's rental
    // lines of that material name; a modified one does so when syncRent (the
    // answer to kRentQuestion). A modification or deletion that finds no
    // such price fails.
    SaveResult save(EditState state, PriceForm& form, bool syncRent = false);

    // Grid rows: 供应商名称, 类别, 类别2, 品牌, 品名, 规格, 单位, 单位平均价格,
    // 备注 (the grid numbers them itself).
    GridRows all();
    GridRows ofSupplier(const QString& supplier);
    // The price search: by the name box alone when it changed (nameChanged),
    // otherwise by the 规格 box, narrowed by the name box when
    // that holds a text. "Contains" in both.
    GridRows search(const QString& nameText, const QString& specText, bool nameChanged);

    static inline const QString kStartFormat =
        QStringLiteral("^序号|<供应商名称|>类别|>类别2|>品牌|>品名|>规格|^单位|>单价|>备注");
    static inline const QString kReloadFormat =
        QStringLiteral("^序号|供应商名称|^类别|^类别2|^品牌|^品名|^规格|单位|^单位平均价格|备注");

private:
    GridRows rows(const QString& condition, const QVariantList& args);

    Db& m_db;
};

} // namespace yq::suppliers
