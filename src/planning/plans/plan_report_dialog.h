#pragma once

#include "ui/window_registry.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace yq {
class AppContext;
}

namespace yq::plans {

class PlanConditionsForm;

// FrmJhReport: plan lines in detail or summed per material, previewed from
// the user's print work table; the dialog stays open for another report.
class PlanReportDialog : public QDialog {
    Q_OBJECT
public:
    PlanReportDialog(AppContext& ctx, QWidget* parent = nullptr);
    PlanConditionsForm* form() const { return m_form; }
    void confirm(); // Cmd "确定"

private:
    AppContext& m_ctx;
    PlanConditionsForm* m_form = nullptr;
    QComboBox* m_planner = nullptr;           // Cmb(2)
    QLineEdit* m_from = nullptr;              // Txtfind(0)
    QLineEdit* m_to = nullptr;                // Txtfind(1)
    QRadioButton* m_detail = nullptr;         // Opt(0)
};

} // namespace yq::plans
