#include "ui/screen_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QWidget>

namespace yq {

namespace {

// Asks for the whole page, so that a large screen shows it without scroll
// bars, but can be made smaller than it.
class PageScrollArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override
    {
        const QSize page = widget() ? widget()->sizeHint() : QSize();
        return page + QSize(2 * frameWidth() + 2, 2 * frameWidth() + 2);
    }
};

} // namespace

QScrollArea* scrollable(QWidget* page)
{
    auto* area = new PageScrollArea(page->parentWidget());
    area->setObjectName(page->objectName().isEmpty() ? QString() : page->objectName() + QStringLiteral("Scroll"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(page);
    return area;
}

void fitToScreen(QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // Leave room for the window frame.
    const QSize room(area.width() - 16, area.height() - 40);
    const QSize size = window->sizeHint().expandedTo(window->minimumSizeHint()).boundedTo(room);
    window->resize(size);
    window->move(area.left() + (area.width() - window->width()) / 2, area.top() + (area.height() - window->height()) / 2);
}

} // namespace yq
