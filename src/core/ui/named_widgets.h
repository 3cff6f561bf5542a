#pragma once

#include <QString>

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

} // namespace yq
