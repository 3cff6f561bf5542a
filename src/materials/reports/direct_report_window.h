#pragma once

#include "materials/reports/movement_filter.h"

#include <QDialog>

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

// 大材直进直出明细报表 and 大材直进直出统计报表: the filters of the direct
// deliveries in force, and the detail or the summary report over them.
class DirectReportWindow : public QDialog {
    Q_OBJECT
public:
    enum class Kind { Detail, Summary };
    DirectReportWindow(AppContext& ctx, Kind kind, QWidget* parent = nullptr);

    // "确定": builds the work tables and shows the report; false when
    // nothing was shown (a message told the user why).
    bool run();
    // The filters as the boxes hold them now.
    MovementFilter filter() const;

private:
    void fillLists();
    void pickProject();
    void pickSupplier();
    void pickSite();
    void refillPickers();
    void refillStages();
    void refillSubCategories();
    void refillNames();

    AppContext& m_ctx;
    Kind m_kind;
    QButtonGroup* m_payment = nullptr; // Opt(0) … Opt(3)
    QCheckBox* m_returns = nullptr;    // Ck
    QLineEdit* m_project = nullptr;    // Cmbxm
    QComboBox* m_site = nullptr;       // CmbGd
    QComboBox* m_supplier = nullptr;   // Combo2
    QComboBox* m_unit = nullptr;       // Cmb(0) 领料部门
    QComboBox* m_picker = nullptr;     // Cmb(1) 领料人
    QComboBox* m_buyer = nullptr;      // Cmb(2) 采购经办人
    QComboBox* m_category = nullptr;   // Cmblb1
    QComboBox* m_category2 = nullptr;  // CmbLb
    QComboBox* m_name = nullptr;       // Combo1
    QComboBox* m_stage = nullptr;      // Cmb(3)
    QLineEdit* m_from = nullptr;       // Txt(2)
    QLineEdit* m_to = nullptr;         // Txt(3)
    QRadioButton* m_firstMode = nullptr; // Optfs(0)
};

void registerDirectReportWindows(WindowRegistry& registry);

} // namespace yq::reports
