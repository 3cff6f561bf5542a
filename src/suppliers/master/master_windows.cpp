#include "suppliers/master/master_windows.h"

#include "pickers/generic/generic_picker.h"
#include "suppliers/master/price_delete_dialog.h"
#include "suppliers/master/supplier_window.h"
#include "ui/window_registry.h"

#include <memory>

namespace yq::suppliers {

void registerSupplierMasterWindows(WindowRegistry& registry, SupplierPickers pickers)
{
    if (!pickers.supplier)
        pickers.supplier = [](AppContext& ctx, int mode, QWidget* parent) {
            const auto chosen = pickers::pickOne(ctx, {mode, QStringLiteral("供应商选取")}, parent);
            return chosen ? chosen->r1 : QString();
        };
    // One set of pickers shared by every window made here, living as long as the registry's factories.
    auto shared = std::make_shared<SupplierPickers>(std::move(pickers));
    // values["tab"]: the tab to select (0 supplier register, 1 vehicles, 2 prices).
    registry.add(QStringLiteral("供应商管理"), [shared](AppContext& ctx, const WindowArgs& args, QWidget* parent) {
        return new SupplierWindow(ctx, args, *shared, parent);
    });
    registry.add(QStringLiteral("供应商价格删除"), [shared](AppContext& ctx, const WindowArgs&, QWidget* parent) {
        return new PriceDeleteDialog(ctx, *shared, parent);
    });
}

} // namespace yq::suppliers
