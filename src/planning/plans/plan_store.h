#pragma once

#include "documents/audit_trail.h"
#include "documents/document_store.h"
#include "planning/plans/plan_lines.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace yq {
class Db;
}

namespace yq::plans {

// The kit's description of plans: "JH" numbers, lines in 序号 order, the
// audit in 采购计划审核表, made by 计划人.
const DocumentKind& planKind();
// The plans' audit rules: a decision at the site's plan-change level
// rewrites the plan's lines from the auditor's grid (setPendingRewrite).
// Plans post nothing.
void registerPlanRules();

// Messages of the plan's save and delete.
inline const QString kPlanReceivedRefusal = QStringLiteral("该张计划单已经有入库的材料不能删除！");
inline const QString kLineReceivedRefusal = QStringLiteral("该计划中该种材料已经有入库不能删除！");
inline const QString kRewriteFailed = QStringLiteral("更新计划失败，请稍后再试！");

// A stored plan: its header (from its rows) and lines. `order` chooses the
// line order: as the entry window shows them (品名, 规格) or as stored (序号).
enum class LineOrder { ByMaterial, Stored };
struct StoredPlan {
    PlanHeader header;
    QList<PlanLine> lines;
};
std::optional<StoredPlan> loadPlan(Db& db, const QString& number, LineOrder order = LineOrder::ByMaterial);

// One save of the entry window. The checks and questions have run before.
struct PlanSave {
    bool isNew = true;
    PlanHeader header; // as validatePlan returned it
    QList<PlanLine> lines;
    QDate today;
    QByteArray loadedFingerprint; // an edited plan's, taken when it was shown
    int mode = 0;                 // the site's control mode read before the save
};
// In one transaction (the kit's save): a new plan numbered again, an edited
// one locked, checked and its lines deleted; every line held against the
// budget again under the site's lock in mode 2; materials received against
// the plan kept; the lines written; the audit started. Refusals come back
// with their message (kLineReceivedRefusal, the budget message).
DocumentOutcome savePlan(AuditEngine& engine, const PlanSave& save);

// The checks a save makes inside its transaction, before the lines are
// written: materials received against an edited plan keep their lines; in
// mode 2 every line is held against the budget again under the site's lock.
// The refusal's message, empty when the save may go on.
QString planSaveRefusal(Db& db, const QString& number, bool isNew, const PlanHeader& header,
                        const QList<PlanLine>& lines);
// Whether a receipt, direct delivery or rental names the plan.
bool planReceived(Db& db, const QString& number);

// Deletes a stored plan in one transaction with the kit's checks; refused
// with kPlanReceivedRefusal while a receipt, direct delivery or rental names it.
DocumentOutcome deletePlan(AuditEngine& engine, const QString& number, const QByteArray& loadedFingerprint);

// Writes the plan's lines under `number`, 序号 1 … n, the header on every
// line (the 21 columns the entry window writes).
bool writePlanRows(Db& db, const QString& number, const PlanHeader& header, const QList<PlanLine>& lines,
                   const AuditStart& audit = {});
// The auditor's rewrite: deletes the plan's lines and writes them again.
bool rewritePlanLines(Db& db, const QString& number, const PlanHeader& header, const QList<PlanLine>& lines);

// The lines an auditor's grid holds for the decision about to be taken on
// `number`; the plan's decision rewrites them when it is taken at the
// site's plan-change level (a failed rewrite refuses the decision with
// kRewriteFailed). Cleared by the caller after the decision.
void setPendingRewrite(const QString& number, const PlanHeader& header, const QList<PlanLine>& lines);
void clearPendingRewrite();

// The rows of the entry window's list for one plan ("^序号|^计划编号|^工地名称|
// ^计划名称|^计划日期|^计划人|备注|价格修改标志|价格隐藏标志|计划总金额|租赁标志|进度标志").
QList<QStringList> planListRows(Db& db, const QString& number);

} // namespace yq::plans
