#pragma once

#include "planning/budget_audit/budget_execution.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QToolBar;

namespace yq {
class AppContext;
class ListGrid;
class WindowRegistry;
struct WindowArgs;
}

namespace yq::budget_audit {

inline const QString kExecutionWindow = QStringLiteral("材料预算执行情况查询");

// The budget execution query: a site (and optionally one budget, a
// category, a material and a date range) against the material used there,
// listed per material with the overrun and a totals row, printed and
// drilled down into the stock movements of a material.
class ExecutionWindow : public QDialog {
    Q_OBJECT
public:
    ExecutionWindow(AppContext& ctx, const WindowArgs& args, QWidget* parent = nullptr);

    void reset();         // key 2 "清空"
    void runQuery();      // key 1 "查询"
    void printResult();   // key 3 "打印"
    void drillDown();     // double-click, key 4
    void pickSite();      // cmdgd
    void pickBudget();    // cmdgys
    void pickMaterial();  // CmdLoad
    ExecutionFilter filter() const;

protected:
    QSize sizeHint() const override { return QDialog::sizeHint().expandedTo(QSize(1500, 820)); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void layOutGrid();
    void highlight(int row);

    AppContext& m_ctx;
    QToolBar* m_toolbar = nullptr;
    QComboBox* m_site = nullptr;     // Cmb(0)
    QComboBox* m_budget = nullptr;   // Cmb(4)
    QComboBox* m_category = nullptr; // Cmb(1)
    QComboBox* m_name = nullptr;     // Cmb(3)
    QDateEdit* m_from = nullptr;     // DTP(1)
    QDateEdit* m_to = nullptr;       // DTP(2)
    QLineEdit* m_fromText = nullptr; // Txt(1)
    QLineEdit* m_toText = nullptr;   // Txt(2)
    ListGrid* m_grid = nullptr;      // MSF
    QPushButton* m_busy = nullptr;   // Cmd
    int m_highlighted = 0;
};

void registerExecutionWindows(WindowRegistry& registry);

} // namespace yq::budget_audit
