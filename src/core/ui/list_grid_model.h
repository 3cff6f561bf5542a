#pragma once

#include "ui/grid_format.h"

#include <QAbstractTableModel>
#include <QColor>

namespace yq {

// The rows of a ListGrid: plain texts per cell, with the colours the grid
// helpers give rows and cells. Model rows are the grid's data rows (grid row
// r is model row r − 1); the header line lives in the column titles.
class ListGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum class Stripes { None, All, EvenOnly };

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_titles.size()); }
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void setColumns(const QList<GridColumnFormat>& columns);
    QStringList titles() const { return m_titles; }
    void setTitles(const QStringList& titles);
    Qt::Alignment alignment(int col) const { return m_aligns.value(col, Qt::AlignLeft); }

    QString text(int row, int col) const;
    void setText(int row, int col, const QString& text);
    void appendRows(QList<QStringList> rows);
    void removeRowAt(int row);
    void resizeRows(int count);
    void clearRows();

    // Colours. Explicit colours follow their row when the grid is sorted;
    // stripes belong to the position.
    void setFixedCols(int n);
    int fixedCols() const { return m_fixedCols; }
    void setButtonFace(const QColor& c) { m_buttonFace = c; }
    QColor buttonFace() const { return m_buttonFace; }
    void setStripes(Stripes s);
    void setRowColor(int row, const QColor& c);
    void setCellColor(int row, int col, const QColor& c);
    QColor background(int row, int col) const;

    // Stable sort of the rows by one column with the generic comparison.
    void sortRows(int col, Qt::SortOrder order);

private:
    struct Row {
        QStringList cells;
        QColor color;
        QList<QColor> cellColors; // empty unless a single cell was coloured
    };

    void emitColumnChange(int row);

    QStringList m_titles;
    QList<Qt::Alignment> m_aligns;
    QList<Row> m_rows;
    int m_fixedCols = 1;
    Stripes m_stripes = Stripes::None;
    QColor m_buttonFace;
};

} // namespace yq
