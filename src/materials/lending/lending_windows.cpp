#include "materials/lending/lending_windows.h"

#include "materials/lending/lend_query_window.h"
#include "materials/lending/lend_window.h"
#include "materials/lending/return_window.h"
#include "ui/window_registry.h"

namespace yq::lending {

void registerLendingWindows(WindowRegistry& registry)
{
    registerLendWindow(registry);
    registry.add(QStringLiteral("归还登记"), [](AppContext& ctx, const WindowArgs&, QWidget* parent) {
        return new ReturnWindow(ctx, parent);
    });
    registry.add(QStringLiteral("借用查询"), [](AppContext& ctx, const WindowArgs&, QWidget* parent) {
        return new LendQueryWindow(ctx, parent);
    });
}

} // namespace yq::lending
