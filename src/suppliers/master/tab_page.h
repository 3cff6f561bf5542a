#pragma once

#include "suppliers/master/tab_logic.h"

#include <QHash>
#include <QList>
#include <QWidget>

#include <initializer_list>

class QAction;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QToolBar;

namespace yq {
class AppContext;
class ListGrid;
} // namespace yq

namespace yq::suppliers {

// One tab of the supplier window: its fields, its list grid and its toolbar,
// with the record it is adding, modifying or deleting. The three routines
// every tab toolbar calls (the payment tab's alike) are here once; each tab
// supplies its own check, save and list.
class TabPage : public QWidget {
    Q_OBJECT
public:
    TabPage(AppContext& ctx, const QString& panelName, QWidget* parent = nullptr);

    EditState editState() const { return m_state; }

    // CheckTabInput: false after telling the user what is wrong (the focus
    // moved to the field); fills the defaults into the fields.
    bool CheckTabInput();
    // SaveTab: writes the record as the state says; false when nothing was
    // written (the user is told only where there is something to tell).
    bool SaveTab();
    // LoadTabList: empties the fields, resets the toolbar, refills the list;
    // the tab ends idle.
    void LoadTabList();
    // The window's start-up reset of the tab.
    virtual void reset() = 0;

protected:
    virtual CheckResult check() = 0;
    virtual SaveResult write() = 0;
    virtual void reload() = 0; // LoadTabList's own part
    // The duplicate test of a new record; the refusal when the record exists.
    virtual CheckResult duplicate() { return std::nullopt; }
    // After a record was saved or deleted (the supplier tab refills the
    // window's supplier list).
    virtual void afterWrite() {}
    // 添加 of the tab's toolbar.
    virtual void startAdd() {}

    // The toolbar keys 保存 and 删除: check, duplicate test, save, reload and
    // the add-next question; the question, the delete and the reload.
    void saveKey();
    void deleteKey(const QString& question);

    void setEditState(EditState s) { m_state = s; }
    void showProblem(const InputProblem& problem);

    // Building the tab.
    QToolBar* addToolbar(const QString& name, const QStringList& captions);
    QAction* key(int n) const; // 1-based, as the toolbar's layout counts
    void enableKeys(std::initializer_list<int> on, std::initializer_list<int> off);
    QLineEdit* addLine(const QString& name, const QString& label, int row, int col, int span = 1);
    QComboBox* addCombo(const QString& name, const QString& label, int row, int col, const QStringList& items = {},
                        int span = 1);
    QLabel* addLabel(const QString& text, int row, int col, const QString& name = {});
    // A list grid with its column widths in twips, kept across header changes.
    ListGrid* addGrid(const QString& name, const QString& format, int fixedCols, const QList<int>& widthsTwips);
    // The line edit or combo box of that name on this tab.
    QLineEdit* line(const QString& name) const;
    QComboBox* combo(const QString& name) const;
    QString text(const QString& name) const;
    void setText(const QString& name, const QString& text);
    void clearFields(const QStringList& names);
    // Replaces the grid's rows (and header format when given) without
    // firing its row signals.
    void fillGrid(ListGrid* grid, const GridRows& rows, const QString& format = {});

    AppContext& m_ctx;
    QGridLayout* m_fields = nullptr;

private:
    void applyWidths(ListGrid* grid);

    QToolBar* m_toolbar = nullptr;
    QHash<ListGrid*, QList<int>> m_widths;
    EditState m_state = EditState::Idle;
};

// The members of a control array: with ControlArray txt{"Txt"}, txt(3) is "Txt(3)".
struct ControlArray {
    QString name;
    QString operator()(int index) const { return QStringLiteral("%1(%2)").arg(name).arg(index); }
};

} // namespace yq::suppliers
