#pragma once

#include <QHeaderView>
#include <QStringList>

namespace yq {

class ListGrid;

// A list grid's header of two rows: the column captions below and, above
// them, group captions that merge over equal neighbours ("预算" over three
// columns). A column without a group caption shows its own caption over
// both rows. Header clicks still sort.
class GroupedHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit GroupedHeader(QWidget* parent = nullptr);

    void setGroups(const QStringList& groups);
    const QStringList& groups() const { return m_groups; }
    // The caption of column `col` in the top row ("" beneath a group).
    QString groupOf(int col) const { return m_groups.value(col); }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;

private:
    QStringList m_groups;
};

// Puts a grouped header on the grid, keeping its header-click sorting.
GroupedHeader* installGroupedHeader(ListGrid* grid, const QStringList& groups);

} // namespace yq
