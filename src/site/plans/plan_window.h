#pragma once

#include "site/plans/progress_plans.h"

#include <QDialog>

class QAction;
class QComboBox;
class QLineEdit;
class QToolBar;
class QToolButton;

namespace yq {
class AppContext;
class ListGrid;
}

namespace yq::site {

class PlanSheetPanel;

// FrmJdGl "计划进度管理": the progress plans of the user's sites found by
// site, number, maker and dates; one plan in the sheet with its files;
// new plans, saving and deleting.
class PlanWindow : public QDialog {
    Q_OBJECT
public:
    explicit PlanWindow(AppContext& ctx, QWidget* parent = nullptr);

    // Toolbar1: 1 查找, 2 添加, 3 删除, 4 保存, 5 重置, 6 退出.
    void toolbarClick(int index);
    // `Button1` "查询".
    void query();
    // Opens the plan of a list row (a double-click).
    void openRow(int row);
    // `Command2(1)` "上一条" and `Command2(2)` "下一条".
    void step(int delta);
    // `Cmd(1–4)` of the file tab.
    void fileButton(int index);

    // 0 idle, 1 new plan, 2 stored plan shown, 3 deleting.
    int opMode() const { return m_opMode; }
    bool editMode() const { return m_editMode; }

    // Closing asks first while a new plan is unsaved.
    void reject() override;
    QSize sizeHint() const override;

private:
    QWidget* buildQueryPanel();
    void newPlan();
    void deletePlan();
    void savePlan();
    void reset();
    void clearPlan();
    void pickSheetSite();
    void addFile();
    void viewFile();
    void deleteFile();
    void startScheduler();
    void showFiles(const QString& number);
    void setLocked(bool locked);
    void setQueryPanelVisible(bool on);
    void setStepping(bool visible);
    bool report(const PlanWrite& write);

    AppContext& m_ctx;
    PlanSheetPanel* m_sheet = nullptr;
    QWidget* m_queryPanel = nullptr;
    ListGrid* m_list = nullptr;
    std::array<QComboBox*, 3> m_filters{}; // Cmbfind(0–2)
    std::array<QLineEdit*, 2> m_dates{};   // Txtfind(0–1)
    QList<QAction*> m_keys;
    QToolButton* m_prev = nullptr;
    QToolButton* m_next = nullptr;
    QToolBar* m_toolbar2 = nullptr;

    int m_opMode = 0;
    int m_curRow = 0;
    bool m_editMode = false;
};

} // namespace yq::site
