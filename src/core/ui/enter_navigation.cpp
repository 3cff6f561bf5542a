#include "ui/enter_navigation.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace yq {

namespace {

class EnterFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
            w->property(kOwnEnter).toBool())
            return false;
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(w, &tab);
        return true;
    }
};

} // namespace

void installEnterNavigation(QWidget* window)
{
    auto* filter = new EnterFilter(window);
    const auto children = window->findChildren<QWidget*>();
    for (QWidget* child : children)
        if (child->focusPolicy() != Qt::NoFocus)
            child->installEventFilter(filter);
    // Buttons made default by the dialog would otherwise catch Enter.
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (auto* pb = qobject_cast<QPushButton*>(b))
            pb->setAutoDefault(false), pb->setDefault(false);
}

} // namespace yq
