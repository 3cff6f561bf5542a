#include "pickers/batch/pick_rows.h"

#include <algorithm>

namespace yq::batch {

namespace {

int compareTexts(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive);
}

} // namespace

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
    const int key = m_sortKey;
    const bool descending = m_sortOrder == Qt::DescendingOrder;
    std::stable_sort(m_rows.begin(), m_rows.end(), [&](const Row& a, const Row& b) {
        const int c = compareTexts(a.cells.value(key), b.cells.value(key));
        return descending ? c > 0 : c < 0;
    });
}

} // namespace yq::batch
