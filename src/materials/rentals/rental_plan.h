#pragma once

#include "db/db.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace yq::rentals {

// What rental notes took of a plan's lines: Σ数量 of the "租" rows naming the
// plan, by 品名 and 规格. A return does not give the plan back.
struct TakenLine {
    QVariant name;
    QVariant spec;
    double qty = 0;
};
// nullopt when the statement failed.
std::optional<QList<TakenLine>> rentalTakenByPlan(Db& db, const QString& planNo);

} // namespace yq::rentals
