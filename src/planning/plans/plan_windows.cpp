#include "planning/plans/plan_windows.h"

#include "planning/plans/plan_audit_window.h"
#include "planning/plans/plan_combined_window.h"
#include "planning/plans/plan_execution_window.h"
#include "planning/plans/plan_merge_dialog.h"
#include "planning/plans/plan_report_dialog.h"
#include "planning/plans/plan_store.h"
#include "planning/plans/plan_window.h"
#include "ui/window_registry.h"

namespace yq::plans {

void registerPlanWindows(WindowRegistry& registry)
{
    registerPlanRules();
    registry.add(QStringLiteral("采购计划管理"), [](AppContext& ctx, const WindowArgs& args, QWidget* parent) {
        return new PlanWindow(ctx, args, parent);
    });
    registry.addTrait(QStringLiteral("采购计划管理"), kReopensRejected);
    registry.add(QStringLiteral("采购计划审核管理"), [](AppContext& ctx, const WindowArgs& args, QWidget* parent) {
        return new PlanAuditWindow(ctx, args, parent);
    });
    registry.add(QStringLiteral("采购计划执行情况查询"), [](AppContext& ctx, const WindowArgs&, QWidget* parent) {
        return new PlanExecutionWindow(ctx, parent);
    });
    registry.add(QStringLiteral("采购计划综合查询"), [](AppContext& ctx, const WindowArgs&, QWidget* parent) {
        return new PlanCombinedWindow(ctx, parent);
    });
    registry.add(QStringLiteral("采购计划合并条件"), [](AppContext& ctx, const WindowArgs& args, QWidget* parent) {
        return new PlanMergeDialog(ctx, args, parent);
    });
    registry.add(QStringLiteral("FrmJhReport"), [](AppContext& ctx, const WindowArgs&, QWidget* parent) {
        return new PlanReportDialog(ctx, parent);
    });
}

} // namespace yq::plans
