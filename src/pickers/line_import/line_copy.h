#pragma once

#include "documents/line_sink.h"
#include "pickers/line_import/import_codes.h"

#include <QStringList>

namespace yq::pickers {

// The first row of the caller's grid (from row 1) whose target columns for
// the code are all empty, so that a copied line never overwrites part of a
// line already there; 0 when every row holds something.
int freeRow(const ImportCode& code, const LineSink& sink);

// Hands one chosen list row back to the caller as the code says: a line
// into the first free row of its grid (or a new last row, numbered where
// the grid numbers its rows), with the number the list was made from for
// its plan or contract box; or the document's number. `listedNumber` is
// the number of the listing the row comes from, not what the number box
// holds now. True when the dialog closes after the pick.
bool handBack(const ImportCode& code, const QStringList& listRow, const QString& listedNumber, LineSink& sink);

// The plan merge and plan report windows' list of plan numbers as their text
// box shows it ("'JH230105001', 'JH230105002'"), and the numbers read back
// from what the user typed there (commas between, quotes and blanks
// ignored), to be bound one by one.
QString planNumbersText(const QStringList& numbers);
QStringList planNumbersIn(const QString& text);

} // namespace yq::pickers
