#pragma once

#include <QString>

class QComboBox;
class QDate;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace yq {

// The fields document windows build by the dozen, named as their layout
// names them.

// A one-line text box of at most 255 characters that turns grey while it
// has the focus.
QLineEdit* namedTextBox(const QString& name, QWidget* parent);
QPushButton* namedButton(const QString& name, const QString& caption, QWidget* parent);
// A window's heading: centred, bold and larger than its fields.
QLabel* headingLabel(const QString& text, QWidget* parent);
// A combo box, editable (at most 255 characters) or a fixed list, that
// turns grey while it has the focus.
QComboBox* namedComboBox(const QString& name, QWidget* parent, bool editable = true);
// The calendar beside a typed date box: a drop-down date editor wide
// enough to show its date and arrow.
QDateEdit* namedDatePicker(const QString& name, const QDate& date, QWidget* parent);
// A label and its field as one cell of a header grid, with an optional
// button after the field and a red star on required fields.
QWidget* labelledField(QWidget* parent, const QString& label, QWidget* field, QWidget* extra = nullptr,
                       bool required = false);

} // namespace yq
