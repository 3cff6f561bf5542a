#pragma once

#include "db/db.h"

#include <QString>

#include <optional>

namespace yq {

struct Session;

// The condition lists of the classic window's query panel that are filled
// when they get the focus, by the query type chosen in the tree. The combos
// are "Combo1(0)" … "Combo1(3)" and "CmbGD".
struct ConditionList {
    QString sql;
    Args args;
};
// The list of a combo for a query type; nullopt leaves the combo as it is.
std::optional<ConditionList> conditionList(const QString& queryType, const QString& combo, const Session& session);

} // namespace yq
