#pragma once

#include "numbering/whole_numbers.h"

#include <QString>

#include <optional>

namespace yq {

class Db;

// What a tab of the material master data window is doing: one state per
// tab, so that a delete begun on one tab is never carried out by the save
// button of another.
enum class OpState { Idle = 0, Adding = 1, Editing = 2, Deleting = 3 };

// How a save of the master data ended.
enum class SaveOutcome {
    Saved,
    NothingToSave, // no add, change or delete was in progress
    NotFound,      // the row being changed or deleted is gone (another user)
    Failed,        // the database refused; nothing was written
};


// A text as it is bound: "" for a null text, which would otherwise be
// bound as NULL and match nothing.
inline QString bound(const QString& text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

// A figure as a whole number column (编号, 库房编号) takes it: rounded;
// nullopt when it does not fit.
std::optional<int> wholeNumber(double v);

// The highest 编号 of a numbered master table plus 1 (1 when the table is
// empty or cannot be read): the number "添加" proposes.
int highestNoPlusOne(Db& db, const QString& table);

// Whether a row of the table holds that 编号; nullopt when it can't be read.
std::optional<bool> noInUse(Db& db, const QString& table, int no);

// Inside a transaction, under the table's lock: the proposed number when no
// row holds it yet, otherwise the highest 编号 plus 1. nullopt when the lock
// or the table cannot be read.
std::optional<int> takeFreeNo(Db& db, const QString& table, std::optional<int> proposed);

} // namespace yq
