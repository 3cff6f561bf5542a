#pragma once

#include "people/crews.h"
#include "people/people_widgets.h"

#include <QHash>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolBar;

namespace yq {
class ListGrid;
}

namespace yq::people {

// FrmBzkq (caption "班组考勤管理"): the daily head counts of subcontractors'
// crews. New records are entered as a batch and saved at once, each under
// its "BZ" number; stored records are found with the crew query, changed
// in the fields and saved, or deleted, by their maker or kolva only.
class CrewWindow : public GuardedDialog {
    Q_OBJECT
public:
    CrewWindow(AppContext& ctx, QWidget* parent = nullptr);

private:
    enum Key { Find = 1, Add, Delete, Save, Print, Reset, Calculator, Quit };
    enum Button { Continue = 0, Modify, Clear, Confirm, Cancel };
    void buildFields(QWidget* panel);
    void keyPressed(int n);
    void setKeys(std::initializer_list<std::pair<Key, bool>> keys);
    void setButtons(std::initializer_list<std::pair<Button, bool>> buttons);
    void reset();
    void find();
    void startBatch();
    void deleteRecord();
    void save();
    void selectRow(int row);
    void confirm();
    void continueAdding();
    void cancel();
    void clearRow();
    bool CheckEntryFields();
    void emptyFields(std::initializer_list<int> boxes);
    CrewCells fieldCells() const;
    QString token(int row) const;
    void adoptListedRows();

    QToolBar* m_bar = nullptr;
    QWidget* m_panel = nullptr;      // Picture1(0)
    QLineEdit* m_txt[7] = {};        // Txt(0) … Txt(6)
    QPlainTextEdit* m_remark = nullptr; // Txt(7)
    QComboBox* m_crew = nullptr;     // CmbBz
    QDateEdit* m_picker = nullptr;   // DTP
    QPushButton* m_cmd[5] = {};
    ListGrid* m_list = nullptr;      // MSH
    int m_entryMode = 0;             // 0 idle, 1 adding, 2 changing
    bool m_newBatch = false;
    // Each list row carries a token in a hidden column (rows move when the
    // list is sorted): what the row was when it was read from the table, and
    // whether the user changed it since. A row without a listed record is new.
    struct RowState {
        std::optional<CrewCells> listed;
        bool changed = false;
    };
    QHash<QString, RowState> m_rows;
    int m_nextToken = 0;
};

} // namespace yq::people
