#include "ui/window_sweep.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace yq {

namespace {

// Remembers the windows in the order they were first shown, so that the
// sweep can close the last opened first (Qt keeps no such order).
class WindowOrder : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show && o->isWidgetType()) {
            auto* w = static_cast<QWidget*>(o);
            const Qt::WindowType type = w->windowType();
            if (w->isWindow() && type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen) {
                windows.removeIf([](const QPointer<QWidget>& p) { return p.isNull(); });
                if (!windows.contains(w))
                    windows << w;
            }
        }
        return false;
    }

    QList<QPointer<QWidget>> windows;
};

WindowOrder* order()
{
    static WindowOrder* tracker = [] {
        auto* t = new WindowOrder;
        t->moveToThread(qApp->thread());
        t->setParent(qApp);
        qApp->installEventFilter(t);
        return t;
    }();
    return tracker;
}

// Watching starts with the application, before the first window shows.
void startWatching()
{
    order();
}
Q_COREAPP_STARTUP_FUNCTION(startWatching)

} // namespace

bool UnloadAllForms(bool force, const std::function<void()>& endProgram)
{
    const QList<QPointer<QWidget>> windows = order()->windows;
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if (QWidget* w = *it; w && w->isVisible())
            w->close();
    bool allClosed = true;
    for (const QPointer<QWidget>& w : order()->windows)
        if (w && w->isVisible())
            allClosed = false;
    if (!allClosed || force) {
        if (endProgram)
            endProgram();
        else
            QCoreApplication::exit(0);
    }
    return allClosed;
}

} // namespace yq
