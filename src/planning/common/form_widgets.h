#pragma once

#include <QString>

class QLineEdit;
class QPushButton;
class QWidget;

namespace yq::planning {

// A header text box of a planning window: named, 255 characters at most,
// shaded while it has the focus.
QLineEdit* textBox(const QString& name, QWidget* parent);
QPushButton* button(const QString& name, const QString& caption, QWidget* parent);

} // namespace yq::planning
