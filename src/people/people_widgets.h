#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QToolBar;
class QToolButton;
class QWidget;

namespace yq {
class AppContext;
class ListGrid;
}

namespace yq::people {

// The small pieces the people windows are built from.

// A toolbar whose keys are numbered from 1 by their position; a key given
// an empty caption holds its place, hidden. key(bar, n) is key n.
QToolBar* keyBar(const QString& name, const QStringList& captions, QWidget* parent);
QAction* key(QToolBar* bar, int n);

QLineEdit* textBox(const QString& name, QWidget* parent, int maxLength = 0);
// An editable combo box with fixed items (its edit text starts empty).
QComboBox* comboBox(const QString& name, QWidget* parent, const QStringList& items = {});
QLabel* label(const QString& text, QWidget* parent, const QString& name = {});
// The large centred title of a window or sheet; `grow` points above the font.
QLabel* titleLabel(const QString& text, QWidget* parent, const QString& name, int grow = 5);
// The small picture button beside a field that opens a picker.
QToolButton* pickButton(const QString& name, QWidget* parent, const QString& tip = {});

// A field with its small buttons to its right, as one widget for a layout.
QWidget* withButtons(QWidget* field, std::initializer_list<QWidget*> buttons);

// Makes a date picker (made by the caller, named `name`) the picker beside a
// date text box (only its drop-down button shows): picking a date writes it into the box as "yyyy-mm-dd";
// setting the picker from the program does not.
QDateEdit* linkPicker(QDateEdit* picker, const QString& name, QLineEdit* box);
// Sets the picker without writing its box.
void setPickerDate(QDateEdit* picker, const QDate& date);

// Runs the handler each time the user enters the box, and when the box has
// the focus as its window opens.
void whenEntered(QComboBox* box, std::function<void()> handler);
// Refills a combo box from a query each time the user enters it (which
// also empties its text), after it took the focus shade.
void refillOnFocus(AppContext& ctx, QComboBox* box, const QString& sql, std::function<QVariantList()> args = {});

// Every text box and combo box of the window turns light grey while it has
// the focus; buttons never take Enter as a click.
void shadeFields(QWidget* window);

// Opens the site picker 批量选取Person in a site mode over the user's
// sites; the site ticked first goes into the box.
void pickSiteInto(AppContext& ctx, int mode, QLineEdit* box);
void pickSiteInto(AppContext& ctx, int mode, QComboBox* box);

// A list whose current row changes only as the user moves it: a list that
// takes the focus by the keyboard (or from a button disabled before it)
// selects no employee or record by itself.
void quietFocus(ListGrid* list);

// The employee list's header and column widths (the register's list, which
// the employee query window fills too).
void setEmployeeListLayout(ListGrid* list);

// A window that asks before it closes while entered data is unsaved.
class GuardedDialog : public QDialog {
    Q_OBJECT
public:
    GuardedDialog(AppContext& ctx, QWidget* parent);
    void done(int result) override;

protected:
    AppContext& m_ctx;
    bool m_editMode = false; // EditMode
};

} // namespace yq::people
