#pragma once

#include "documents/document_store.h"
#include "planning/budgets/budget_lines.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace yq {
class Db;
}

namespace yq::budgets {

inline const QString kBudgetTable = QStringLiteral("材料预算表");
inline const QString kBudgetPrefix = QStringLiteral("YS");

// The kit's description of material budgets: "YS" numbers, lines in 序号
// order, the audit in 采购计划审核表, made by 预算人.
const DocumentKind& budgetKind();
// The budgets' audit rules: a budget whose lines a saving confirmation has
// counted is settled (it cannot be changed or deleted any more).
void registerBudgetRules();
bool budgetSettled(Db& db, const QString& number);

// A stored budget: its header and lines, read from its rows in line order.
struct StoredBudget {
    BudgetHeader header;
    QList<BudgetLine> lines;
};
std::optional<StoredBudget> LoadBudget(Db& db, const QString& number);

// Writes the budget's lines (inside the kit's save): every column of
// 材料预算表, the header on every line, 序号 1 … n, 控制标志 "否" for an
// empty flag, 节材确认标志 0.
bool WriteBudgetRows(Db& db, const QString& number, const BudgetHeader& header, const QList<BudgetLine>& lines,
                     const AuditStart& audit);

} // namespace yq::budgets
