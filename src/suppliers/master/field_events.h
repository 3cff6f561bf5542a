#pragma once

#include <functional>

class QLineEdit;
class QWidget;

namespace yq {
class Prompt;
} // namespace yq

namespace yq::suppliers {

// The small field behaviours of the supplier windows.

// A field turns light grey while it has the focus and white again after.
void shadeOnFocus(QWidget* field);

// Typed characters other than digits and "." are dropped with the message
// "必须为数字"; editing keys pass. Pasted text is not filtered.
void acceptNumericKeys(QLineEdit* field, Prompt& prompt);

// Runs the handler when the user moves the focus into (or out of) the
// field, not when it only comes back from a drop-down list or a message box.
void onFocusIn(QWidget* field, std::function<void()> handler);
void onFocusOut(QWidget* field, std::function<void()> handler);

} // namespace yq::suppliers
