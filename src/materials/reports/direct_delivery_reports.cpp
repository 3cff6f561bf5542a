#include "materials/reports/direct_delivery_reports.h"

#include "materials/reports/movement_report_kinds.h"
#include "session/session.h"

namespace yq::reports {

int buildDirectDetailTable(Db& db, const Session& session, const SqlClause& where)
{
    return buildMovementReport(db, session, movementReportKind(QStringLiteral("大材直进直出明细报表")), where, 0);
}

QString directSummaryTable(const Session& session)
{
    return session.printTable() + QStringLiteral("01");
}

int buildDirectSummaryTables(Db& db, const Session& session, const SqlClause& where, DirectSummaryMode mode)
{
    return buildMovementReport(db, session, movementReportKind(QStringLiteral("大材直进直出统计报表")), where,
                               mode == DirectSummaryMode::BySupplier ? 0 : 1);
}

} // namespace yq::reports
