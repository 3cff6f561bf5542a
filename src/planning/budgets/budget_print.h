#pragma once

#include "lookups/audit_readers.h"
#include "planning/budgets/budget_lines.h"
#include "print/work_table.h"

#include <QList>
#include <QString>

namespace yq {
class Db;
struct Session;
}

namespace yq::budgets {

// The budget's two report definitions: "ys" for a budget without audit
// levels, "yssh" with the audit trail.
inline const QString kBudgetReport = QStringLiteral("ys.rpt");
inline const QString kAuditedBudgetReport = QStringLiteral("yssh.rpt");

// The audit values a budget prints with.
struct BudgetPrintAudit {
    QString state;    // 审核状态: the state shown for the printing window's level
    QString date;     // 审核日期 as shown; printed as "yyyy-mm-dd", an empty one stays empty
    QString opinion;  // 审核意见 as shown
    AuditTrail trail; // 审核人 … 审核人6 and, for levels 2 to 6, 审核意见2 … 审核意见6
};

// The columns the print work table has beyond 材料预算表's, made with the
// table, so that one "yssh" definition serves the entry and the audit window.
QList<WorkColumn> budgetPrintColumns();

// What the entry window prints: level 1's state, date and opinion and the
// trail of all levels, from the budget's row of 采购计划审核表 (all empty when
// it has none).
BudgetPrintAudit ReadBudgetPrintAudit(Db& db, const QString& number);

enum class PrintFill { Done, NoLines, Failed };

// Recreates the user's print work table from 材料预算表 with the audit
// columns and writes one row per line: the header repeated on every row, the
// date as "yyyy-mm-dd", the audit values on every row. NoLines (the table
// left empty) when there is no line; Failed when a statement failed, the
// table then holding no row.
PrintFill FillBudgetPrint(Db& db, const Session& session, const BudgetHeader& header,
                          const QList<BudgetLine>& lines, const BudgetPrintAudit& audit = {});

} // namespace yq::budgets
