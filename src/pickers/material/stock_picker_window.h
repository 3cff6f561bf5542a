#pragma once

#include "pickers/material/stock_picker.h"

#include <QDialog>

#include <memory>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeView;
class QTreeWidget;

namespace yq {
class AppContext;
}

namespace yq::batch {
class PickRowsModel;
}

namespace yq::matpick {

// What the two stock picker windows share: the keys 确定 (Cmd(0)), 退出
// (Cmd(1)) and 增加 (CmdAdd) on the strip VsToolBar1(0) with the hint
// Label1, the keyword box TxtPm with LabPm on VsToolBar1(1), the tree Tree
// and the check-box list List. The window keeps itself in the middle of
// the screen.
class StockPickerWindow : public QDialog {
    Q_OBJECT
protected:
    StockPickerWindow(AppContext& ctx, std::unique_ptr<StockPicker> picker, QWidget* parent);

    // Puts the keys on their strip in the window's order, the hint after them.
    void placeKeys(const QList<QPushButton*>& order);
    // The load step of the window.
    virtual void reload() = 0;
    virtual void nodeClicked(int node) = 0;
    virtual void keywordChanged(const QString& text) = 0;

    void showTree();
    void showList();
    void showKeyword();
    void resizeEvent(QResizeEvent* event) override;

    AppContext& m_ctx;
    std::unique_ptr<StockPicker> m_picker;
    batch::PickRowsModel* m_model;
    QHBoxLayout* m_keys;     // VsToolBar1(0)
    QHBoxLayout* m_strip;    // VsToolBar1(1)
    QPushButton* m_ok;
    QPushButton* m_exit;
    QPushButton* m_add;
    QLabel* m_keywordLabel;
    QLineEdit* m_keyword;
    QTreeWidget* m_tree;
    QTreeView* m_list;

private:
    void addMaterials();
    void centre();
};

} // namespace yq::matpick
