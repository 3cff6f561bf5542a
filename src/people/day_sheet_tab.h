#pragma once

#include "people/day_sheet.h"

#include <QWidget>

#include <optional>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolBar;

namespace yq {
class AppContext;
class ListGrid;
}

namespace yq::people {

// The tab "员工考勤登记" of 员工考勤管理: the day sheet of one site and day,
// a new day filled with the site's employees or a stored day read back,
// edited in place and saved.
class DaySheetTab : public QWidget {
    Q_OBJECT
public:
    DaySheetTab(AppContext& ctx, QWidget* parent);

    // The set-up of the tab when the window opens.
    void init();
    int sheetMode() const { return m_sheetMode; }

private:
    enum Key { Add = 1, Save, Query, Refresh, Import };
    void buildFrame(QWidget* frame);
    void keyPressed(int n);
    void setKeys(bool add, bool save, bool query, bool refresh);
    void setWorking(bool on);
    void showName(bool on);
    void clearSheet();
    void colourFixed(int fromRow);
    void afterPick(int rowsBefore);
    QList<SheetLine> sheetLines() const;
    std::optional<DayKey> boxesDay(bool checkSite);

    // The four buttons.
    void LoadDaySheet();
    void resetBoxes();
    void addPersons();
    void deleteRow();

    // Toolbar keys.
    void startNewDay();
    void startChanging();
    void refresh();
    void save();
    void import();

    // The cell editor TxtIn.
    void OpenCellEditor();
    void CommitCellEdit();
    bool editorKey(QEvent* event);
    bool gridPress(QEvent* event);

    AppContext& m_ctx;
    QToolBar* m_bar = nullptr;
    QGroupBox* m_frame = nullptr; // Frm1
    QWidget* m_panel = nullptr;   // Pic1
    QComboBox* m_site = nullptr;  // CmbKq(0)
    QComboBox* m_dept = nullptr;  // CmbKq(1)
    QComboBox* m_name = nullptr;  // CmbKq(2)
    QLabel* m_nameLabel = nullptr;
    QLineEdit* m_date = nullptr;  // TxtKq
    QDateEdit* m_picker = nullptr;
    QLabel* m_head = nullptr;     // LabHead
    ListGrid* m_grid = nullptr;   // MSH
    QLineEdit* m_editor = nullptr; // TxtIn
    int m_sheetMode = 0; // 0 idle, 1 adding a new day, 2 changing a stored day
    int m_loadKind = 0;  // what 确定 loads: 1 a new day, 2 a stored day
    int m_editRow = 0, m_editCol = 0;
    // The stored day the sheet was read from, and for each grid row the
    // stored person it came from (none for persons added on the sheet).
    std::optional<DayKey> m_loaded;
    QList<std::optional<StoredPerson>> m_origins;
};

} // namespace yq::people
