#include "pickers/batch/pick_rows_model.h"

#include "pickers/batch/pick_rows.h"

namespace yq::batch {

PickRowsModel::PickRowsModel(PickRows& rows, QObject* parent) : QAbstractTableModel(parent), m_rows(rows) {}

void PickRowsModel::setHeaders(const QStringList& headers)
{
    if (headers == m_headers)
        return;
    beginResetModel();
    m_headers = headers;
    endResetModel();
}

void PickRowsModel::rowsReplaced()
{
    beginResetModel();
    endResetModel();
}

void PickRowsModel::rowsReordered()
{
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    ticksChanged();
}

void PickRowsModel::ticksChanged()
{
    if (m_rows.count() > 0 && !m_headers.isEmpty())
        emit dataChanged(index(0, 0), index(m_rows.count() - 1, int(m_headers.size()) - 1));
}

int PickRowsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows.count();
}

int PickRowsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_headers.size());
}

QVariant PickRowsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return m_rows.text(index.row(), index.column());
    if (role == Qt::CheckStateRole && index.column() == 0)
        return m_rows.ticked(index.row()) ? Qt::Checked : Qt::Unchecked;
    return {};
}

bool PickRowsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.column() != 0 || role != Qt::CheckStateRole)
        return false;
    m_rows.setTicked(index.row(), value.toInt() == Qt::Checked);
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

Qt::ItemFlags PickRowsModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == 0)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

QVariant PickRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_headers.value(section);
    return {};
}

} // namespace yq::batch
