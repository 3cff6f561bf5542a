#pragma once

#include <QLineEdit>
#include <QList>

namespace yq {
class ListGrid;
class Prompt;
}

namespace yq::saving {

// The figure editor `TxtIn` laid over a cell of some columns of a grid:
// digits and "." only ("必须为数字!" otherwise), Enter or leaving it writes
// the number the text begins with ("12.5.3" reads 12.5, nothing reads 0).
class CellEditor : public QLineEdit {
    Q_OBJECT
public:
    CellEditor(ListGrid* grid, QList<int> columns, Prompt& prompt);

    // Lays the editor over the cell when its column is editable.
    void edit(int row, int col);
    // Writes a pending edit into its cell.
    void commit();
    void forget();
    int row() const { return m_row; }

signals:
    void committed(int row, int col);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ListGrid* m_grid;
    QList<int> m_columns;
    Prompt& m_prompt;
    int m_row = 0;
    int m_col = 0;
};

} // namespace yq::saving
