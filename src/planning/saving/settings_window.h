#pragma once

#include "planning/saving/saving_settings.h"

#include <QDialog>

class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QToolBar;

namespace yq {
class AppContext;
class ListGrid;
class WindowRegistry;
struct WindowArgs;
}

namespace yq::saving {

class CellEditor;

inline const QString kSettingsWindow = QStringLiteral("FrmJcSz");

// "员工节材设置": the employees who share in each site's saving and their
// per-cent ratios, found through a query panel and edited per site.
class SettingsWindow : public QDialog {
    Q_OBJECT
public:
    SettingsWindow(AppContext& ctx, const WindowArgs& args, QWidget* parent = nullptr);

    // Public for tests.
    void pressKey(int position); // Tobar 1 查询 … 6 退出
    void runList();              // Button1
    bool openListRow(int row);   // MSF double-click (LoadDb)
    void step(int direction);    // Command2(1) −1, Command2(2) +1
    void addPeople();            // Cmd(2)
    void deleteRow();            // Cmd(3)
    bool save();                 // key 3, SaveDb
    SettingsMode mode() const { return m_mode; }

protected:
    QSize sizeHint() const override { return QDialog::sizeHint().expandedTo(QSize(1100, 700)); }

private:
    void build();
    void resetAreas();
    void setKeys(bool queryNew, bool saveDelete);
    QList<SettingRow> gridRows() const;
    void pickSite(bool forFind);

    AppContext& m_ctx;
    QToolBar* m_toolbar = nullptr;   // Tobar
    QToolBar* m_results = nullptr;   // Toolbar2
    QPushButton* m_prev = nullptr;   // Command2(1)
    QPushButton* m_next = nullptr;   // Command2(2)
    QFrame* m_find = nullptr;        // Pic
    QComboBox* m_findSite = nullptr; // Cmbfind(0)
    QComboBox* m_findName = nullptr; // Cmbfind(1)
    ListGrid* m_list = nullptr;      // MSF
    QComboBox* m_site = nullptr;     // Cmb
    ListGrid* m_grid = nullptr;      // MSH
    CellEditor* m_editor = nullptr;  // TxtIn
    QLineEdit* m_handler = nullptr;  // Txt
    SettingsMode m_mode = SettingsMode::None;
    bool m_locked = false;
    QByteArray m_opened; // fingerprint of the opened site's rows
    int m_listRow = 0;
};

void registerSettingsWindow(WindowRegistry& registry);

} // namespace yq::saving
