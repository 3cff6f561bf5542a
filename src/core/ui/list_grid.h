#pragma once

#include "ui/list_grid_model.h"

#include <QStringList>
#include <QTableView>

#include <initializer_list>

namespace yq {

// The one list grid of the system. Rows are numbered as the windows number
// them: grid row 0 is the header line, data rows are 1 … dataRows(); column
// 0 numbers the rows and is shown like the header unless setFixedCols(0).
// The header comes from a format string ("^序号|<供应商名称|>金额").
//
// It stands in for the shared grid helpers: stripe() (StripeGrid),
// stripeEven() (StripeGridEven), markRowRed() (MarkGridRowRed), a click on
// a header sorts with the "↓"/"↑" marks (SortGridCol), the wheel moves a
// focused grid by one row per notch (HookWheel/UnhookWheel), and
// GridToExcel (grid_export.h) writes it to a workbook.
class ListGrid : public QTableView {
    Q_OBJECT
public:
    explicit ListGrid(QWidget* parent = nullptr);
    // A grid named as the window's layout names it ("MSF(0)").
    ListGrid(const QString& name, const QString& format, QWidget* parent = nullptr);

    // Columns, titles and alignments from the format string; existing rows
    // keep their cells (cut or padded to the new column count).
    void setFormat(const QString& format);
    // Column widths in twips (1/1440 inch), as the layouts give them.
    void setColWidthsTwips(std::initializer_list<int> twips);
    void setColWidthTwips(int col, int twips);

    // 1 (default): column 0 holds row numbers and looks like the header;
    // 0: column 0 is an ordinary column.
    void setFixedCols(int n);
    int fixedCols() const { return m_model->fixedCols(); }

    int rows() const { return dataRows() + 1; } // including the header line
    int dataRows() const { return m_model->rowCount(); }
    int cols() const { return m_model->columnCount(); }
    // Grows with empty rows (numbered in column 0) or drops rows at the end.
    void setDataRows(int count);
    void clearRows();
    void removeRow(int row);

    // Appends one data row and returns its grid row. With a row-number
    // column the values fill columns 1 …, and column 0 gets the row number;
    // otherwise they fill columns 0 ….
    int appendRow(const QStringList& values);
    // The same for many rows at once (one model insertion: fast for 10^5).
    void appendRows(const QList<QStringList>& rows);

    // Row 0 is the header line; rows and columns outside the grid read "".
    QString text(int row, int col) const;
    void setText(int row, int col, const QString& text);
    QStringList rowTexts(int row) const;

    // Current data row (0 when none) and column; selected data rows.
    int currentRow() const;
    int currentCol() const;
    void setCurrentRow(int row);
    QList<int> selectedRows() const;
    void setMultiSelect(bool on);
    // The first data row in view; setTopRow scrolls it to the top.
    int topRow() const;
    void setTopRow(int row);

    void stripe();
    void stripeEven();
    void markRowRed(int row);
    void setRowColor(int row, const QColor& color);
    void setCellColor(int row, int col, const QColor& color);
    // The background a data cell shows (invalid: the plain base colour).
    QColor cellColor(int row, int col) const;

    // Sorts by the column as a click on its header does and moves the mark.
    void sortColumn(int col);

    ListGridModel* gridModel() const { return m_model; }

signals:
    void currentRowChanged(int row);
    void rowDoubleClicked(int row);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void numberRows(int from);
    void fitColumnsToTitles();

    ListGridModel* m_model;
    int m_wheelDelta = 0;
};

} // namespace yq
