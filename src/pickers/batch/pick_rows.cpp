#include "pickers/batch/pick_rows.h"

#include "ui/grid_format.h"

#include <algorithm>
#include <numeric>

namespace yq::batch {

QString PickRows::text(int row, int col) const
{
    if (row < 0 || row >= m_rows.size())
        return {};
    return m_rows[row].cells.value(col);
}

void PickRows::setText(int row, int col, const QString& text)
{
    if (row < 0 || row >= m_rows.size() || col < 0)
        return;
    QStringList& cells = m_rows[row].cells;
    while (cells.size() <= col)
        cells << QString();
    cells[col] = text;
}

bool PickRows::ticked(int row) const
{
    return row >= 0 && row < m_rows.size() && m_rows[row].ticked;
}

void PickRows::setTicked(int row, bool on)
{
    if (row >= 0 && row < m_rows.size())
        m_rows[row].ticked = on;
}

void PickRows::tickAll(bool on)
{
    for (Row& r : m_rows)
        r.ticked = on;
}

QList<int> PickRows::tickedRows() const
{
    QList<int> out;
    for (int i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].ticked)
            out << i;
    return out;
}

int PickRows::firstTicked() const
{
    for (int i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].ticked)
            return i;
    return -1;
}

void PickRows::clear()
{
    m_rows.clear();
}

void PickRows::append(QStringList cells)
{
    m_rows.append({std::move(cells), false});
}

void PickRows::fillDone()
{
    m_flag = 0;
    if (m_sorting)
        sortRows();
}

void PickRows::columnClick(int col)
{
    flipFlag();
    m_sortKey = std::max(col, 0);
    m_sortOrder = m_flag == 1 ? Qt::DescendingOrder : Qt::AscendingOrder;
    m_sorting = true;
    sortRows();
}

void PickRows::sortRows()
{
    // The grids' order: codes by value, names in pinyin order.
    QList<GenericSortKey> keys;
    keys.reserve(m_rows.size());
    for (const Row& r : m_rows)
        keys.append(GenericSortKey(r.cells.value(m_sortKey)));
    QList<int> order(m_rows.size());
    std::iota(order.begin(), order.end(), 0);
    const bool descending = m_sortOrder == Qt::DescendingOrder;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int c = keys[a].compare(keys[b]);
        return descending ? c > 0 : c < 0;
    });
    QList<Row> sorted;
    sorted.reserve(m_rows.size());
    for (int i : order)
        sorted.append(std::move(m_rows[i]));
    m_rows = std::move(sorted);
}

} // namespace yq::batch
