#pragma once

#include "planning/plans/plan_queries.h"
#include "planning/plans/plan_query_window.h"

#include <optional>

class QLabel;

namespace yq::plans {

// 采购计划综合查询: a plan in force line by line with its arrivals, or the
// merged lines of several plans (采购计划合并条件).
class PlanCombinedWindow : public PlanQueryWindow, public MergeSink {
    Q_OBJECT
public:
    PlanCombinedWindow(AppContext& ctx, QWidget* parent = nullptr);

    bool merged() const { return m_merged; } // MergeMode
    void showMerged(const QString& site, const QString& category, const QList<MergedLine>& lines) override;

protected:
    bool loadPlan(const QString& number) override;
    void keyPressed(int index) override;

private:
    void clearView();
    void merge();
    bool print();
    void setPlanHeaderShown(bool shown);

    QComboBox* m_category = nullptr; // Cmb(1)
    QLabel* m_state = nullptr;       // Labsh
    bool m_merged = false;
    std::optional<PlanExecution> m_shown;
    QString m_mergedSite;
    QList<MergedLine> m_mergedLines;
};

} // namespace yq::plans
