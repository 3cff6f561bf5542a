#include "materials/analysis/analysis_windows.h"

#include "materials/analysis/analysis_window.h"
#include "materials/analysis/site_summary_window.h"
#include "materials/analysis/usage_chart_window.h"
#include "ui/window_registry.h"

namespace yq::analysis {

void registerSiteAnalysisWindows(WindowRegistry& registry)
{
    registry.add(QStringLiteral("工地材料综合查询"), [](AppContext& ctx, const WindowArgs&, QWidget* parent) {
        return new SiteSummaryWindow(ctx, parent);
    });
    registry.add(QStringLiteral("FrmCLZhFx"), [](AppContext& ctx, const WindowArgs&, QWidget* parent) {
        return new AnalysisWindow(ctx, parent);
    });
    registry.add(QStringLiteral("原材料使用直观图"), [](AppContext& ctx, const WindowArgs&, QWidget* parent) {
        return new UsageChartWindow(ctx, parent);
    });
}

} // namespace yq::analysis
