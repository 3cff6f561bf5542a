#include "site/site_windows.h"

#include "site/logs/log_window.h"
#include "site/plans/plan_window.h"
#include "ui/window_registry.h"

namespace yq::site {

void registerSiteRecordWindows(WindowRegistry& registry)
{
    registry.add(QStringLiteral("施工日志管理"),
                 [](AppContext& ctx, const WindowArgs&, QWidget* parent) { return new LogWindow(ctx, parent); });
    registry.add(QStringLiteral("FrmJdGl"),
                 [](AppContext& ctx, const WindowArgs&, QWidget* parent) { return new PlanWindow(ctx, parent); });
}

} // namespace yq::site
