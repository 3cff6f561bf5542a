#pragma once

#include "documents/ui/audit_window_base.h"

#include <array>

class QComboBox;
class QLineEdit;

namespace yq {
class ListGrid;
class WindowRegistry;
}

namespace yq::budget_audit {

inline const QString kWindow = QStringLiteral("材料预算审核管理");

// The auditors' window of material budgets: the budgets waiting at and passed
// at one level, the chosen budget read-only with its lines, the decision of
// the level, and the print of a budget in force with its audit trail.
class BudgetAuditWindow : public AuditWindowBase {
    Q_OBJECT
public:
    BudgetAuditWindow(AppContext& ctx, const WindowArgs& args, QWidget* parent = nullptr);

    // Builds the print work table of the shown budget and shows "yssh.rpt";
    // false when nothing was printed.
    bool printShown();

protected:
    bool showDocument(const AuditListRow& row) override;
    void clearDocument() override;
    void afterDecision(const AuditResult& result, const QString& decision) override;
    void print() override;

private:
    void buildDocument();
    void layOutLines();
    bool printBudget(const QString& number);

    std::array<QLineEdit*, 6> m_txt{};
    QComboBox* m_site = nullptr;     // Cmb(0)
    QComboBox* m_category = nullptr; // Cmb(1), never filled
    ListGrid* m_lines = nullptr;     // MSH
};

void registerBudgetAuditWindows(WindowRegistry& registry);

} // namespace yq::budget_audit
