#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace yq {
class LineSink;
}

namespace yq::planning {

// A sheet of document lines in an import workbook: a heading row, then one
// line per row, read by column position into the same grid columns (column
// A, the grid's row number, is not read), down to the first row without a
// 类别 (column B).
struct LineSheetSpec {
    QString sheet;
    int firstColumn = 1;
    int lastColumn = 1;
    int columnCount = 2;          // the grid's columns
    QMap<int, QString> numbers;   // number columns and their names for messages
};

struct LineSheetRead {
    bool ok = false;
    QString message;           // why nothing can be imported; empty when ok
    QList<QStringList> lines;  // columnCount cells, column 0 left empty
};

// Reads the whole sheet first: texts as written, number cells as plain
// decimal text (an empty one gives "0"). A number cell that holds anything
// but a plain number (1,200, 12吨) refuses the whole sheet, naming its row
// and column; so does a workbook the reader cannot open or one without the
// sheet (the reader's own message).
LineSheetRead readLineSheet(const QString& path, const LineSheetSpec& spec);

// Puts the lines into a grid: each into the next row from the top whose
// 类别 is empty, a new last row when none is left; a row that holds a line
// is never written over. Column 0 gets the row's number. Returns how many
// lines were placed (fewer only when the grid took no new row).
int placeLines(LineSink& grid, const QList<QStringList>& lines, int columnCount);

} // namespace yq::planning
