#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace yq {

class LineSink;

// Puts imported lines (cells from column 0, column 0 unused) into the
// grid's free rows — rows whose columns firstCol … endCol − 1 are all blank
// — from the top, appending rows when none is left, and numbers them in
// column 0. A row holding anything is never written over. Returns how many
// lines were placed.
int placeInFreeRows(LineSink& grid, const QList<QStringList>& lines, int firstCol, int endCol);

} // namespace yq
