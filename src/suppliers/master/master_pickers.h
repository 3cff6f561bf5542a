#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace yq {
class AppContext;
} // namespace yq

namespace yq::suppliers {

// A material the batch picker handed back: the first ticked stock item.
struct PickedMaterial {
    QString name; // 品名
    QString spec; // 规格
    QString unit; // 单位
};

// The shared pickers the supplier windows open, handed in by whoever
// registers the windows. A picker left empty keeps its button disabled.
struct SupplierPickers {
    // The generic picker "银行帐号查询" in a supplier mode (3: all suppliers,
    // 30: the suppliers that have prices), captioned "供应商选取": the chosen
    // 供应商名称, or "" when it was closed without a choice.
    std::function<QString(AppContext& ctx, int mode, QWidget* parent)> supplier;
    // The batch picker "批量选取" in mode 9 ("单一选取"): the stock items of
    // the user's warehouses; the first ticked one, or nothing.
    std::function<std::optional<PickedMaterial>(AppContext& ctx, QWidget* parent)> material;
};

} // namespace yq::suppliers
