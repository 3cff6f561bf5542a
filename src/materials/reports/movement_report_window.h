#pragma once

#include "materials/reports/movement_report_kinds.h"

#include <QDialog>
#include <QHash>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace yq {
class AppContext;
class WindowRegistry;
}

namespace yq::reports {

// The material movement report windows (direct deliveries, receipts, issues,
// returns; detail and statistics): the filter panel of the window's kind and
// the report over the matching rows.
class MovementReportWindow : public QDialog {
    Q_OBJECT
public:
    MovementReportWindow(AppContext& ctx, const QString& window, QWidget* parent = nullptr);

    // "确定": builds the work tables and shows the report; false when
    // nothing was shown (a message told the user why).
    bool run();
    // The filters as the boxes hold them now.
    MovementFilter filter() const;

private:
    void fillLists();
    void connectBox(const PanelBox& box, QComboBox* combo);
    void pickProject();
    void pickSupplier();
    void refillUnits();
    void refillHandlers();
    void refillStages();
    void refillSubCategories();
    void refillNames();
    void refillSpecs();
    QComboBox* boxOf(BoxRole role) const { return m_boxes.value(int(role)); }
    QString textOf(BoxRole role) const;
    int mode() const;

    AppContext& m_ctx;
    const MovementReportKind& m_kind;
    QHash<int, QComboBox*> m_boxes; // by BoxRole
    QButtonGroup* m_payment = nullptr; // Opt(0) … Opt(3)
    QCheckBox* m_returns = nullptr;    // Ck
    QLineEdit* m_project = nullptr;    // Cmbxm
    QComboBox* m_site = nullptr;       // CmbGd or Combo1(2)
    QLineEdit* m_from = nullptr;
    QLineEdit* m_to = nullptr;
    QRadioButton* m_firstMode = nullptr; // Optfs(0)
};

void registerMovementReportWindows(WindowRegistry& registry);

} // namespace yq::reports
