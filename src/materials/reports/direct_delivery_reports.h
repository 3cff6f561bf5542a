#pragma once

#include "session/scopes.h"

#include <QString>

namespace yq {
class Db;
struct Session;
}

namespace yq::reports {

// Templates of the two direct-delivery reports, by display mode.
inline const QString kDirectDetailByDate = QStringLiteral("Dczjzcmxbz.rpt");
inline const QString kDirectDetailGrouped = QStringLiteral("Dczjzcmx.rpt");
inline const QString kDirectSummaryBySupplier = QStringLiteral("DczjzcTj.rpt");
inline const QString kDirectSummaryAll = QStringLiteral("DczjzcTjbz.rpt");

// The detail report's work table: the matching lines in date order. Rows
// copied, -1 when a statement failed.
int buildDirectDetailTable(Db& db, const Session& session, const SqlClause& where);

enum class DirectSummaryMode { BySupplier, AllSuppliers };

// The summary's second work table: the print work table's name and "01".
QString directSummaryTable(const Session& session);

// The summary report's two work tables: the matching lines in the print work
// table, then their totals per material, progress stage and site (and
// supplier) in the summary table, 单价 the quantity-weighted price; a group
// whose 总量 sums to 0 has no row. Lines copied, -1 when a statement failed.
int buildDirectSummaryTables(Db& db, const Session& session, const SqlClause& where, DirectSummaryMode mode);

} // namespace yq::reports
