#include "ui/list_grid_model.h"

#include <algorithm>
#include <vector>
#include <numeric>

namespace yq {

QVariant ListGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size() || index.column() >= m_titles.size())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return m_rows[index.row()].cells.value(index.column());
    case Qt::TextAlignmentRole:
        return int((index.column() < m_fixedCols ? Qt::AlignHCenter : alignment(index.column())) | Qt::AlignVCenter);
    case Qt::BackgroundRole: {
        const QColor c = background(index.row(), index.column());
        return c.isValid() ? QVariant(c) : QVariant();
    }
    default:
        return {};
    }
}

QVariant ListGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_titles.size())
        return {};
    if (role == Qt::DisplayRole)
        return m_titles[section];
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    return {};
}

void ListGridModel::setColumns(const QList<GridColumnFormat>& columns)
{
    beginResetModel();
    m_titles.clear();
    m_aligns.clear();
    for (const GridColumnFormat& c : columns) {
        m_titles << c.title;
        m_aligns << c.align;
    }
    for (Row& r : m_rows) {
        r.cells.resize(m_titles.size());
        if (!r.cellColors.isEmpty())
            r.cellColors.resize(m_titles.size());
    }
    endResetModel();
}

void ListGridModel::setTitles(const QStringList& titles)
{
    for (int i = 0; i < m_titles.size() && i < titles.size(); ++i)
        m_titles[i] = titles[i];
    emit headerDataChanged(Qt::Horizontal, 0, int(m_titles.size()) - 1);
}

QString ListGridModel::text(int row, int col) const
{
    if (row < 0 || row >= m_rows.size())
        return {};
    return m_rows[row].cells.value(col);
}

void ListGridModel::setText(int row, int col, const QString& text)
{
    if (row < 0 || row >= m_rows.size() || col < 0 || col >= m_titles.size())
        return;
    m_rows[row].cells[col] = text;
    const QModelIndex i = index(row, col);
    emit dataChanged(i, i, {Qt::DisplayRole});
}

void ListGridModel::appendRows(QList<QStringList> rows)
{
    if (rows.isEmpty())
        return;
    const int first = int(m_rows.size());
    beginInsertRows({}, first, first + int(rows.size()) - 1);
    m_rows.reserve(m_rows.size() + rows.size());
    for (QStringList& cells : rows) {
        cells.resize(m_titles.size());
        m_rows.append(Row{std::move(cells), {}, {}});
    }
    endInsertRows();
}

void ListGridModel::removeRowAt(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    beginRemoveRows({}, row, row);
    m_rows.removeAt(row);
    endRemoveRows();
}

void ListGridModel::resizeRows(int count)
{
    count = std::max(count, 0);
    if (count < m_rows.size()) {
        beginRemoveRows({}, count, int(m_rows.size()) - 1);
        m_rows.resize(count);
        endRemoveRows();
    } else if (count > m_rows.size()) {
        QList<QStringList> more(count - m_rows.size(), QStringList());
        appendRows(std::move(more));
    }
}

void ListGridModel::clearRows()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

void ListGridModel::setFixedCols(int n)
{
    m_fixedCols = std::max(0, n);
    if (!m_rows.isEmpty())
        emit dataChanged(index(0, 0), index(int(m_rows.size()) - 1, int(m_titles.size()) - 1));
}

void ListGridModel::setStripes(Stripes s)
{
    m_stripes = s;
    // Striping paints over what the rows it covers had before.
    for (int r = 0; r < m_rows.size(); ++r) {
        const bool evenGridRow = (r + 1) % 2 == 0;
        if (s == Stripes::All || (s == Stripes::EvenOnly && evenGridRow)) {
            m_rows[r].color = QColor();
            m_rows[r].cellColors.clear();
        }
    }
    if (!m_rows.isEmpty())
        emit dataChanged(index(0, 0), index(int(m_rows.size()) - 1, int(m_titles.size()) - 1), {Qt::BackgroundRole});
}

void ListGridModel::setRowColor(int row, const QColor& c)
{
    if (row < 0 || row >= m_rows.size())
        return;
    m_rows[row].color = c;
    m_rows[row].cellColors.clear();
    emitColumnChange(row);
}

void ListGridModel::setCellColor(int row, int col, const QColor& c)
{
    if (row < 0 || row >= m_rows.size() || col < 0 || col >= m_titles.size())
        return;
    Row& r = m_rows[row];
    if (r.cellColors.isEmpty())
        r.cellColors.resize(m_titles.size());
    r.cellColors[col] = c;
    emitColumnChange(row);
}

QColor ListGridModel::background(int row, int col) const
{
    if (col < m_fixedCols)
        return m_buttonFace;
    const Row& r = m_rows[row];
    if (col < r.cellColors.size() && r.cellColors[col].isValid())
        return r.cellColors[col];
    if (r.color.isValid())
        return r.color;
    const bool evenGridRow = (row + 1) % 2 == 0;
    if (m_stripes == Stripes::All)
        return evenGridRow ? m_buttonFace : QColor(Qt::white);
    if (m_stripes == Stripes::EvenOnly && evenGridRow)
        return m_buttonFace;
    return {};
}

void ListGridModel::emitColumnChange(int row)
{
    emit dataChanged(index(row, 0), index(row, int(m_titles.size()) - 1), {Qt::BackgroundRole});
}

void ListGridModel::sortRows(int col, Qt::SortOrder order)
{
    if (col < 0 || col >= m_titles.size() || m_rows.size() < 2)
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    QList<int> perm(m_rows.size());
    std::iota(perm.begin(), perm.end(), 0);
    std::vector<GenericSortKey> keys;
    keys.reserve(m_rows.size());
    for (const Row& r : m_rows)
        keys.emplace_back(r.cells[col]);
    std::stable_sort(perm.begin(), perm.end(), [&](int a, int b) {
        const int c = keys[a].compare(keys[b]);
        return order == Qt::AscendingOrder ? c < 0 : c > 0;
    });
    QList<Row> sorted;
    sorted.reserve(m_rows.size());
    QList<int> newRowOf(m_rows.size());
    for (int i = 0; i < perm.size(); ++i) {
        sorted.append(std::move(m_rows[perm[i]]));
        newRowOf[perm[i]] = i;
    }
    m_rows = std::move(sorted);
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& i : before)
        after << index(newRowOf[i.row()], i.column());
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

} // namespace yq
