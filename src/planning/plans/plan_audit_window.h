#pragma once

#include "documents/ui/audit_window_base.h"
#include "planning/plans/plan_lines.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace yq {
class LineGrid;
}

namespace yq::plans {

// 采购计划审核管理: plans waiting at one level. At the site's plan-change
// level the auditor may correct the unit prices and amounts of a pending
// plan; his decision then writes the lines back in the same transaction.
class PlanAuditWindow : public AuditWindowBase {
    Q_OBJECT
public:
    PlanAuditWindow(AppContext& ctx, const WindowArgs& args, QWidget* parent = nullptr);

    LineGrid* lines() const { return m_lines; }
    int planEditLevel() const { return m_editLevel; } // PlanEditLevel

protected:
    bool showDocument(const AuditListRow& row) override;
    void clearDocument() override;
    bool beforeDecision(const QString& decision) override;
    void afterDecision(const AuditResult& result, const QString& decision) override;
    void print() override;

private:
    bool mayEdit(int row, int col) const;
    void updateTotal();

    QLineEdit* m_number = nullptr;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_date = nullptr;
    QLineEdit* m_maker = nullptr;
    QLineEdit* m_remark = nullptr;
    QLineEdit* m_stage = nullptr;
    QComboBox* m_site = nullptr;
    QComboBox* m_category = nullptr;
    QCheckBox* m_priceLocked = nullptr;
    QCheckBox* m_priceHidden = nullptr;
    QCheckBox* m_rental = nullptr;
    LineGrid* m_lines = nullptr;
    PlanHeader m_header; // as stored, for the rewrite
    int m_lineCount = 0;
    int m_editLevel = 0;
};

} // namespace yq::plans
