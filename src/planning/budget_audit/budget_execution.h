#pragma once

#include "planning/budget_audit/budget_usage.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace yq {
class Db;
struct Session;
}

namespace yq::budget_audit {

// The budget execution query: the budget lines of a site (or of one of its
// budgets) against the material used there.
struct ExecutionFilter {
    UsageFilter usage;   // site, category, name, dates: budget lines and use alike
    QString budgetNo;    // budget lines only
};

struct ExecutionResult {
    QList<UsageRow> rows;
    qint64 budgetCents = 0;  // Σ 预算金额
    qint64 actualCents = 0;  // Σ 实际金额
    qint64 overrunCents = 0; // Σ (实际金额 − 预算金额)
};

// The comparison, written once into the user's print work table (工地名称,
// 类别, 品名, 规格, 单位, 预算数量, 预算单价, 预算金额, 实际数量, 平均单价,
// 实际金额), with its totals. No site scope is added: the site is taken as
// chosen. nullopt when a statement failed.
std::optional<ExecutionResult> budgetExecution(Db& db, const Session& session, const ExecutionFilter& filter);

// The 14 cell texts of a result row in the list ("###.000", "###.00",
// "##.00%"; empty figures and differences with an empty side empty).
QStringList executionCells(int number, const UsageRow& row);
// The totals row: "合计：" in column 0 and the three totals in 7, 10, 13.
QStringList executionTotals(const ExecutionResult& result);

} // namespace yq::budget_audit
