#pragma once

#include <QString>

namespace yq {
class Db;
struct Session;
}

namespace yq::plans {

// The plan's two report definitions: the sheet, and the sheet with the
// audit trail of levels 1 to 6.
inline const QString kPlanReport = QStringLiteral("jh.rpt");
inline const QString kAuditedPlanReport = QStringLiteral("jhsh.rpt");

enum class PlanPrint { Done, NoLines, Failed };

// Recreates the user's print work table from 采购计划表 with the audit
// columns and fills it from the stored plan and its audit row, so that a
// print always shows what is stored: one row per line in 序号 order, the
// audit of every level on every row, an empty audit date as null. NoLines
// when the plan has no line ("没有查询的数据系统无法打印！").
PlanPrint fillPlanPrint(Db& db, const Session& session, const QString& number);

inline const QString kNothingToPrint = QStringLiteral("没有查询的数据系统无法打印！");
inline const QString kPrintFailed = QStringLiteral("打印数据出错！");

} // namespace yq::plans
