#pragma once

#include <QString>

namespace yq {

class Db;
class Prompt;

// The four cost heads a site keeps a budget, a warning switch and a warning
// ratio for (columns 材料费预算, 材料费预警开关, 材料费预警比例 …).
enum class CostHead { Material, Labour, Machinery, Other };

// What the amount passed to the check stands for.
enum class BudgetMode {
    NewDocument = 0,    // a new document's amount
    Audit = 1,          // the amount of a document being approved
    EditedDocument = 2, // new amount minus the amount before the edit (may be negative)
    NoAmount = 3,       // payroll and wage-settlement audits: the site's figures alone
};

// The outcome of the check: go on, or the question to ask first.
struct BudgetWarning {
    bool needed = false;
    QString question;
};

// Whether the head's accumulated cost at the site (with the amount, by the
// mode) is above budget × ratio ÷ 100 while the head's switch is on. Only
// reads; any failure means "go on".
BudgetWarning CheckSiteBudget(Db& db, CostHead head, double amount, const QString& site, BudgetMode mode);

// The check with its question asked: false only when the user answered No,
// which stops the save or decision. Call it before the transaction opens.
bool ConfirmSiteBudget(Db& db, Prompt& prompt, CostHead head, double amount, const QString& site,
                       BudgetMode mode);

} // namespace yq
