#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace yq {

// One worksheet read whole into memory, so that an import sees either every
// row or an error, never half a sheet. Row 0 is the sheet's first row (the
// headings of an import template); columns count from 0 at column A.
class SheetTable {
public:
    SheetTable() = default;
    explicit SheetTable(QList<QStringList> rows) : m_rows(std::move(rows)) {}

    // Rows including the heading row.
    int rowCount() const { return int(m_rows.size()); }
    // Rows below the heading row.
    int dataRowCount() const { return rowCount() > 0 ? rowCount() - 1 : 0; }
    // The cell's text: "" for an empty cell or one outside the sheet. Text
    // cells as written (untrimmed), numbers in plain decimal form ("12.5",
    // "1200"), dates as "yyyy-mm-dd", date-times as "yyyy-mm-dd hh:mm:ss".
    QString text(int row, int col) const;
    // The leading number of the cell's text (see leadingNumber).
    double number(int row, int col) const;
    // The leading number written back as plain decimal text.
    QString numberText(int row, int col) const;

    const QList<QStringList>& rows() const { return m_rows; }

private:
    QList<QStringList> m_rows;
};

enum class SheetError { None, FileMissing, NotWorkbook, Damaged, Protected, SheetMissing };

struct SheetResult {
    SheetTable table;
    SheetError error = SheetError::None;
    QString message; // for the user, in Chinese; empty when ok
    bool ok() const { return error == SheetError::None; }
};

// Reads the sheet of that name (Excel compares sheet names ignoring case)
// from an .xls (Excel 97-2003) or .xlsx workbook; the kind is told by the
// file's content, not its extension.
SheetResult readSheet(const QString& path, const QString& sheetName);

// The number a text begins with, as the imports read quantities and prices:
// after leading blanks an optional sign, digits with at most one decimal
// point and an optional exponent; the first other character (a comma
// included) ends it. 0 when the text begins with no number.
// "3箱" → 3, "12.50" → 12.5, "1,200" → 1, "abc" → 0.
double leadingNumber(const QString& text);


} // namespace yq
