#pragma once

#include "ui/window_registry.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolBar;

namespace yq {
class AppContext;
class ListGrid;
class ListPanel;
}

namespace yq::plans {

// The frame the two plan queries share: the toolbar Toolbar1, the plan list
// (Picture2 with MSF, filled by the document query dialog), and the detail
// panel Picture1(0) with the plan's header boxes and the line grid MSH. A
// double-click or a step loads the plan of a list row.
class PlanQueryWindow : public QDialog {
    Q_OBJECT
public:
    struct Layout {
        QString name;
        QString title;      // the detail panel's title
        QString hint;       // under the detail panel
        QStringList keys;   // Toolbar1 captions, keys 1 … n
        int queryCode = 0;  // the document query dialog's code
        QString gridFormat;
        QList<int> gridWidths;
        int gridRows = 50;
    };
    PlanQueryWindow(AppContext& ctx, Layout layout, QWidget* parent = nullptr);

    void pressKey(int index); // 1 … n as Toolbar1 numbers them
    bool loadListRow(int row);
    ListGrid* lines() const { return m_grid; }

protected:
    // Loads the plan of `number` into the header boxes and the grid.
    virtual bool loadPlan(const QString& number) = 0;
    virtual void keyPressed(int index) = 0;

    void runQuery();
    void resetFrame();
    void clearDetail();
    void startCalculator();
    AppContext& ctx() const { return m_ctx; }
    QAction* key(int index) const { return m_keys.value(index - 1); }
    ListPanel* listPanel() const { return m_list; }
    QWidget* detailPanel() const { return m_detail; }
    QWidget* headerPanel() const { return m_header; }
    QLineEdit* box(int index) const { return m_boxes.value(index); } // Txt(index)
    QComboBox* site() const { return m_site; }                        // Cmb(0)
    QLabel* labelOf(QWidget* field) const;

    QSize sizeHint() const override { return QDialog::sizeHint().expandedTo(QSize(1200, 800)); }

private:
    AppContext& m_ctx;
    Layout m_layout;
    QToolBar* m_toolbar = nullptr;
    QList<QAction*> m_keys;
    ListPanel* m_list = nullptr;
    QWidget* m_detail = nullptr;
    QWidget* m_header = nullptr;
    QList<QLineEdit*> m_boxes;
    QComboBox* m_site = nullptr;
    ListGrid* m_grid = nullptr;
};

} // namespace yq::plans
