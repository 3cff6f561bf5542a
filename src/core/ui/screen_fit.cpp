#include "ui/screen_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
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

namespace {

// Moves everything the window shows into one scroll area, for windows whose
// smallest size is larger than the screen.
void scrollWholeWindow(QWidget* window)
{
    QLayout* layout = window->layout();
    if (!layout)
        return;
    auto* content = new QWidget;
    QList<QPair<QWidget*, bool>> children;
    for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow())
            children.append({child, child->isHidden()});
    content->setLayout(layout); // takes the layout over from the window
    for (const auto& [child, hidden] : children) {
        child->setParent(content);
        child->setVisible(!hidden);
    }
    auto* area = new PageScrollArea(window);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(content);
    auto* outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(area);
}

} // namespace

void fitToScreen(QWidget* window)
{
    fitToScreen(window, QSize());
}

void fitToScreen(QWidget* window, const QSize& preferred)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // Leave room for the window frame.
    const QSize room(area.width() - 16, area.height() - 40);
    const QSize least = window->minimumSizeHint();
    if (least.width() > room.width() || least.height() > room.height())
        scrollWholeWindow(window);
    const QSize size = window->sizeHint().expandedTo(window->minimumSizeHint()).expandedTo(preferred).boundedTo(room);
    // The preferred size must survive the first showing, which sizes a
    // dialog to its hint again.
    if (preferred.isValid())
        window->setMinimumSize(preferred.boundedTo(room));
    window->resize(size);
    centreOnScreen(window);
}

void centreOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    window->move(area.left() + (area.width() - window->width()) / 2, area.top() + (area.height() - window->height()) / 2);
}

} // namespace yq
