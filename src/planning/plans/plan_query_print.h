#pragma once

#include "planning/plans/plan_queries.h"

namespace yq::plans {

// The plan queries' report definitions.
inline const QString kExecutionReport = QStringLiteral("jhFind.rpt");
inline const QString kCombinedReport = QStringLiteral("jhZh.rpt");
inline const QString kMergedReport = QStringLiteral("jhhb.rpt");

// Each recreates the user's print work table as a copy of 采购计划表 (with
// 到货平均单价 and 到货金额 for the combined query) and writes one row per
// line from the figures the window shows. False when a statement failed.
bool fillExecutionPrint(Db& db, const Session& session, const PlanExecution& plan);
bool fillCombinedPrint(Db& db, const Session& session, const PlanExecution& plan);
bool fillMergedPrint(Db& db, const Session& session, const QString& site, const QList<MergedLine>& lines);

} // namespace yq::plans
