#pragma once

#include "documents/audit_trail.h"
#include "materials/rentals/rental_note.h"

namespace yq {
class Db;
struct Session;
}

namespace yq::rentals {

inline const QString kRentalReport = QStringLiteral("ZlCl.rpt");

enum class RentalPrintFill { Done, NoLines, Failed };

// Recreates the user's print work table from 租赁明细表 and writes one row
// per line of the note: the header on every row, 状态 1, 级别 the depth and
// the six auditors; the audit window's print adds their opinions.
RentalPrintFill fillRentalPrint(Db& db, const Session& session, const RentalNote& note, const AuditTrailView& trail,
                                bool withOpinions);

} // namespace yq::rentals
