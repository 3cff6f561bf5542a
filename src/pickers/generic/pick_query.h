#pragma once

#include "pickers/generic/pick_modes.h"

#include <QList>
#include <QStringList>

#include <optional>

namespace yq {
class Db;
struct Session;
}

namespace yq::pickers {

// What the picker's grid shows for a mode: its layout and its rows, each
// row's cells in column order (the running number first in numbered lists,
// a null field as an empty cell, as many cells as the layout has columns).
struct PickTable {
    PickLayout layout;
    QList<QStringList> rows;
    bool ok = false;  // false when the mode has no list or the statement failed
};

// The list of a mode as the dialog loads it, or, with a keyword, the list
// narrowed to the rows whose keyword columns contain it ("%" and "_" act as
// wildcards, everything else matches itself). `callerValue` is the site,
// supplier or contract of the calling window the mode's list depends on.
PickTable loadPickTable(Db& db, const Session& session, int mode, const QString& callerValue = {},
                        const std::optional<QString>& keyword = std::nullopt);

// The chosen row as the mode hands it back.
struct PickResult {
    QStringList cells;  // c0, c1, …
    QString r1, r2, r3;
    QString bank, bankNo;
};
PickResult pickResult(int mode, const QStringList& cells);

} // namespace yq::pickers
