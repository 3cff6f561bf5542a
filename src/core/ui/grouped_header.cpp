#include "ui/grouped_header.h"

#include "ui/list_grid.h"

#include <QPainter>
#include <QStyleOptionHeader>

namespace yq {

GroupedHeader::GroupedHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(true);
    setHighlightSections(false);
    setSectionResizeMode(QHeaderView::Interactive);
    setDefaultAlignment(Qt::AlignCenter);
}

void GroupedHeader::setGroups(const QStringList& groups)
{
    m_groups = groups;
    viewport()->update();
}

QSize GroupedHeader::sectionSizeFromContents(int logicalIndex) const
{
    QSize s = QHeaderView::sectionSizeFromContents(logicalIndex);
    s.setHeight(s.height() * 2);
    return s;
}

void GroupedHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    if (!rect.isValid())
        return;
    const QString caption = model() ? model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString()
                                    : QString();
    const QString group = groupOf(logicalIndex);
    QStyleOptionHeader opt;
    initStyleOption(&opt);
    opt.section = logicalIndex;
    opt.textAlignment = Qt::AlignCenter;
    painter->save();
    if (group.isEmpty()) {
        opt.rect = rect;
        opt.text = caption;
        style()->drawControl(QStyle::CE_Header, &opt, painter, this);
        painter->restore();
        return;
    }
    const QRect top(rect.left(), rect.top(), rect.width(), rect.height() / 2);
    const QRect bottom(rect.left(), top.bottom() + 1, rect.width(), rect.height() - top.height());
    // The group's caption is drawn centred over all its columns, each
    // column painting its own slice, so the text reads as one merged cell.
    int first = logicalIndex;
    int last = logicalIndex;
    while (first > 0 && groupOf(first - 1) == group)
        --first;
    while (last + 1 < count() && groupOf(last + 1) == group)
        ++last;
    const int left = sectionViewportPosition(first);
    const int right = sectionViewportPosition(last) + sectionSize(last);
    painter->fillRect(top, palette().button());
    painter->setPen(palette().color(QPalette::Mid));
    painter->drawLine(top.bottomLeft(), top.bottomRight());
    if (logicalIndex == last)
        painter->drawLine(top.topRight(), top.bottomRight());
    painter->setClipRect(top);
    painter->setPen(palette().color(QPalette::ButtonText));
    painter->drawText(QRect(left, top.top(), right - left, top.height()), Qt::AlignCenter, group);
    painter->setClipping(false);
    opt.rect = bottom;
    opt.text = caption;
    style()->drawControl(QStyle::CE_Header, &opt, painter, this);
    painter->restore();
}

GroupedHeader* installGroupedHeader(ListGrid* grid, const QStringList& groups)
{
    auto* header = new GroupedHeader(grid);
    header->setGroups(groups);
    grid->setHorizontalHeader(header);
    QObject::connect(header, &QHeaderView::sectionClicked, grid, &ListGrid::sortColumn);
    return header;
}

} // namespace yq
