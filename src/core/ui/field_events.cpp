#include "ui/field_events.h"

#include "seams/prompt.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QWidget>

namespace yq {

EventHook::EventHook(QObject* target, Handler handler) : QObject(target), m_handler(std::move(handler))
{
    target->installEventFilter(this);
}

bool EventHook::eventFilter(QObject*, QEvent* event)
{
    return m_handler(event);
}

namespace {

// Focus moved by the user, not handed back after a popup or another window.
bool movedByUser(QEvent* event)
{
    const Qt::FocusReason r = static_cast<QFocusEvent*>(event)->reason();
    return r != Qt::PopupFocusReason && r != Qt::ActiveWindowFocusReason;
}

void setBase(QWidget* field, const QColor& colour)
{
    QPalette p = field->palette();
    p.setColor(QPalette::Base, colour);
    field->setPalette(p);
}

} // namespace

void shadeOnFocus(QWidget* field)
{
    new EventHook(field, [field](QEvent* e) {
        if (e->type() == QEvent::FocusIn)
            setBase(field, kFocusShade);
        else if (e->type() == QEvent::FocusOut)
            setBase(field, Qt::white);
        return false;
    });
}

void acceptNumericKeys(QLineEdit* field, Prompt& prompt, const QString& message, const QString& otherChars)
{
    new EventHook(field, [&prompt, message, otherChars](QEvent* e) {
        if (e->type() != QEvent::KeyPress)
            return false;
        const QString text = static_cast<QKeyEvent*>(e)->text();
        // Keys without a character (arrows, Delete) and Backspace or Enter are editing, not typing.
        if (text.isEmpty() || text[0].category() == QChar::Other_Control)
            return false;
        if (text.size() == 1 && ((text[0] >= QLatin1Char('0') && text[0] <= QLatin1Char('9')) || text[0] == QLatin1Char('.') ||
                                 otherChars.contains(text[0])))
            return false;
        prompt.message(message);
        return true;
    });
}

void onFocusIn(QWidget* field, std::function<void()> handler)
{
    new EventHook(field, [handler = std::move(handler)](QEvent* e) {
        if (e->type() == QEvent::FocusIn && movedByUser(e))
            handler();
        return false;
    });
}

void onFocusOut(QWidget* field, std::function<void()> handler)
{
    new EventHook(field, [handler = std::move(handler)](QEvent* e) {
        if (e->type() == QEvent::FocusOut && movedByUser(e))
            handler();
        return false;
    });
}

} // namespace yq
