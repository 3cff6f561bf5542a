#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace yq {
class AppContext;
} // namespace yq

namespace yq::suppliers {

// The generic picker the supplier windows open, handed in by whoever
// registers the windows; left empty, its buttons are disabled.
struct SupplierPickers {
    // The generic picker "银行帐号查询" in a supplier mode (3: all suppliers,
    // 30: the suppliers that have prices), captioned "供应商选取": the chosen
    // 供应商名称, or "" when it was closed without a choice.
    std::function<QString(AppContext& ctx, int mode, QWidget* parent)> supplier;
};

} // namespace yq::suppliers
