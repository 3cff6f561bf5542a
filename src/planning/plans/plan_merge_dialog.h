#pragma once

#include "planning/plans/plan_queries.h"
#include "ui/window_registry.h"

#include <QDialog>

namespace yq {
class AppContext;
}

namespace yq::plans {

class PlanConditionsForm;

// 采购计划合并条件: merges the plans that meet its conditions and hands the
// merged lines to the combined query (its MergeSink).
class PlanMergeDialog : public QDialog {
    Q_OBJECT
public:
    PlanMergeDialog(AppContext& ctx, const WindowArgs& args, QWidget* parent = nullptr);
    PlanConditionsForm* form() const { return m_form; }
    void confirm(); // Cmd "确定"

private:
    AppContext& m_ctx;
    MergeSink* m_sink = nullptr;
    PlanConditionsForm* m_form = nullptr;
};

} // namespace yq::plans
