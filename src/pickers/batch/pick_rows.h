#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <Qt>

namespace yq::batch {

// The rows of a batch picker's list: the texts of their columns and a tick
// each, in display order (row 0 is the top row). It is the list's only store:
// what a confirm writes comes from here.
//
// Rows sort as the list grids do: codes by value, names in pinyin order.
// The direction follows the list view the pickers were designed on: a direction
// flag, 0 after every fill, flips with every header click whatever the
// column, so the first click after a fill sorts descending. Once a click has
// switched sorting on, rows of later fills take their place in the order of
// the last clicked column and direction.
class PickRows {
public:
    int count() const { return int(m_rows.size()); }
    QString text(int row, int col) const;
    void setText(int row, int col, const QString& text);

    bool ticked(int row) const;
    void setTicked(int row, bool on);
    void tickAll(bool on);
    QList<int> tickedRows() const;
    int firstTicked() const;  // -1 when no row is ticked

    void clear();
    void append(QStringList cells);
    // Ends a fill: the direction flag goes back to 0, and when sorting is on
    // the new rows are put in the order of the last sort.
    void fillDone();

    // A click on a column header: flip the flag, sort by the column in the
    // flag's direction (1 = descending).
    void columnClick(int col);
    // The flip alone (the selection dialog's double click does it).
    void flipFlag() { m_flag = m_flag == 1 ? 0 : 1; }
    int sortFlag() const { return m_flag; }
    bool sortingOn() const { return m_sorting; }

private:
    struct Row {
        QStringList cells;
        bool ticked = false;
    };
    void sortRows();

    QList<Row> m_rows;
    int m_flag = 0;
    bool m_sorting = false;
    int m_sortKey = 0;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};

} // namespace yq::batch
