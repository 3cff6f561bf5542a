#pragma once

#include <QColor>
#include <QObject>
#include <QString>

#include <functional>

class QEvent;
class QLineEdit;
class QPushButton;
class QWidget;

namespace yq {

class Prompt;

// The small field behaviours the entry windows share.

// Runs a function on every event a widget gets, before the widget does;
// true from the function eats the event. Lives as long as the widget.
class EventHook : public QObject {
public:
    using Handler = std::function<bool(QEvent*)>;

    EventHook(QObject* target, Handler handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Handler m_handler;
};

// The light grey of the field that has the focus.
inline const QColor kFocusShade(0xEF, 0xEF, 0xEF);

// A field turns light grey while it has the focus and white again after.
void shadeOnFocus(QWidget* field);


// Typed characters other than digits, "." and otherChars are dropped with the message
// ("必须为数字" unless the window words it otherwise); editing keys pass.
// Pasted text is not filtered.
void acceptNumericKeys(QLineEdit* field, Prompt& prompt, const QString& message = QStringLiteral("必须为数字"),
                       const QString& otherChars = QString());

// Runs the handler when the user moves the focus into (or out of) the
// field, not when it only comes back from a drop-down list or a message box.
void onFocusIn(QWidget* field, std::function<void()> handler);
void onFocusOut(QWidget* field, std::function<void()> handler);

} // namespace yq
