#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

namespace yq::batch {

class PickRows;

// Shows a picker's rows in a list view: the texts of their columns and a
// check box in front of every row, which the user ticks here.
class PickRowsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit PickRowsModel(PickRows& rows, QObject* parent = nullptr);

    void setHeaders(const QStringList& headers);
    // After the logic changed the rows: all new, the same rows reordered, or
    // only their ticks.
    void rowsReplaced();
    void rowsReordered();
    void ticksChanged();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    PickRows& m_rows;
    QStringList m_headers;
};

} // namespace yq::batch
