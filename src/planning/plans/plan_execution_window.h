#pragma once

#include "planning/plans/plan_query_window.h"
#include "planning/plans/plan_queries.h"

#include <optional>

namespace yq::plans {

// 采购计划执行情况查询: a plan in force with what arrived against each line.
class PlanExecutionWindow : public PlanQueryWindow {
    Q_OBJECT
public:
    PlanExecutionWindow(AppContext& ctx, QWidget* parent = nullptr);

protected:
    bool loadPlan(const QString& number) override;
    void keyPressed(int index) override;

private:
    void print();
    std::optional<PlanExecution> m_shown;
};

} // namespace yq::plans
