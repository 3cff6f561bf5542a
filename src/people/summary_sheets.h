#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace yq {
class AppContext;
class Db;
class ListGrid;
struct Session;
}

namespace yq::people {

// What the month and year sheets share on the screen and on paper.

// Shows a summary's lines in its grid, which numbers its rows itself (the
// lines' 序号 is left out).
void showSheetLines(ListGrid* grid, const QList<QStringList>& lines);

// Prints the lines a sheet shows: after the printer check, nothing shown
// says so; otherwise the work table is filled by `fill` and printed with the
// template, the sheet's title as the formula TitleName.
using SheetFill = int (*)(Db&, const Session&, const QList<QStringList>&);
void printSheetLines(AppContext& ctx, const QList<QStringList>& lines, SheetFill fill, const QString& templateName,
                     const QString& title);

} // namespace yq::people
