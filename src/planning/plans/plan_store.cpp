#include "planning/plans/plan_store.h"

#include "db/db.h"
#include "db/dialect.h"
#include "documents/audit_depth.h"
#include "documents/audit_kinds.h"
#include "documents/audit_rules.h"
#include "planning/plans/plan_budget.h"
#include "util/money.h"
#include "util/numbers.h"
#include "util/stored_text.h"

#include <QSqlQuery>

#include <set>

namespace yq::plans {

namespace {

constexpr int kPlanKindIndex = 1;

bool flag(const QVariant& v)
{
    return v.toInt() != 0 || v.toString().compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0;
}

struct PendingRewrite {
    QString number;
    PlanHeader header;
    QList<PlanLine> lines;
};
PendingRewrite& pending()
{
    static PendingRewrite p;
    return p;
}

PlanLine lineOf(const QSqlQuery& q, int first)
{
    PlanLine l;
    l.no = q.value(first).toInt();
    l.category = textOf(q.value(first + 1));
    l.category2 = textOf(q.value(first + 2));
    l.name = textOf(q.value(first + 3));
    l.spec = textOf(q.value(first + 4));
    l.unit = textOf(q.value(first + 5));
    l.qty = q.value(first + 6).toDouble();
    l.price = q.value(first + 7).toDouble();
    l.amount = q.value(first + 8).toDouble();
    l.arrival = textOf(q.value(first + 9));
    l.remark = textOf(q.value(first + 10));
    return l;
}

} // namespace

// Whether receipts, direct deliveries or rentals name the plan.
bool planReceived(Db& db, const QString& number)
{
    const QString n = number.trimmed();
    return db.exists(QStringLiteral("select 1 from 材料入库表 where 计划编号 = ?"), {n}) ||
           db.exists(QStringLiteral("select 1 from 大材直进直出表 where 计划编号 = ?"), {n}) ||
           db.exists(QStringLiteral("select 1 from 租赁明细表 where 计划编号 = ?"), {n});
}

// Every material received or delivered against the plan is still among its
// lines (a line is named by 品名 and 规格 there).
static bool receivedLinesKept(Db& db, const QString& number, const QList<PlanLine>& lines)
{
    std::set<std::pair<QString, QString>> kept;
    for (const PlanLine& l : lines)
        kept.insert({l.name, l.spec});
    bool ok = true;
    const bool read = db.forEach(
        QStringLiteral("select distinct 品名, 规格 from 材料入库表 where 计划编号 = ? union "
                       "select distinct 品名, 规格 from 大材直进直出表 where 计划编号 = ?"),
        {number.trimmed(), number.trimmed()}, [&](const QSqlQuery& q) {
            if (!kept.count({textOf(q.value(0)).trimmed(), textOf(q.value(1)).trimmed()}))
                ok = false;
        });
    return read && ok;
}

QString planSaveRefusal(Db& db, const QString& number, bool isNew, const PlanHeader& header,
                        const QList<PlanLine>& lines)
{
    if (!isNew && !receivedLinesKept(db, number, lines))
        return kLineReceivedRefusal;
    // Two plans of one site saved at once must not both take the last of
    // its budget: the check and the insert run under the site's lock.
    const int mode = controlMode(db, header.site);
    if (mode != 2)
        return {};
    if (!dialect::lockForTransaction(db, QStringLiteral("plan-budget|") + header.site.trimmed()))
        return doc_msg::kDbFailed;
    return budgetCheck(db, mode, header.site, lines).message;
}

const DocumentKind& planKind()
{
    static const DocumentKind kind =
        DocumentKind::of(*auditKindByIndex(kPlanKindIndex), kPlanPrefix, QStringLiteral("序号"));
    return kind;
}

void registerPlanRules()
{
    AuditRules rules;
    rules.onDecision = [](Db& db, const DocRef& ref, const AuditDecision& d) {
        const PendingRewrite& p = pending();
        if (p.number.isEmpty() || p.number != ref.key)
            return true;
        if (AuditDepth::of(db, ref.site, audit_fn::kPlanEdit) != d.level)
            return true;
        return rewritePlanLines(db, ref.key, p.header, p.lines);
    };
    rules.onDecisionFailure = kRewriteFailed;
    registerAuditRules(kPlanKindIndex, rules);
}

void setPendingRewrite(const QString& number, const PlanHeader& header, const QList<PlanLine>& lines)
{
    pending() = {number.trimmed(), header, lines};
}

void clearPendingRewrite()
{
    pending() = {};
}

std::optional<StoredPlan> loadPlan(Db& db, const QString& number, LineOrder order)
{
    StoredPlan plan;
    bool any = false;
    const QString sql =
        QStringLiteral("select 编号, 工地名称, 计划名称, 日期, 计划人, 备注, 进度标志, 价格修改标志, 价格隐藏标志, 租赁标志, "
                       "序号, 物资类别, 类别2, 品名, 规格, 单位, 数量, 计划单价, 计划金额, 计划到货日期, 备注2 "
                       "from 采购计划表 where 编号 = ? order by ") +
        (order == LineOrder::Stored ? QStringLiteral("序号") : QStringLiteral("品名, 规格, 序号"));
    const bool ok = db.forEach(sql, {number.trimmed()}, [&](const QSqlQuery& q) {
        if (!any) {
            PlanHeader& h = plan.header;
            h.number = textOf(q.value(0));
            h.site = textOf(q.value(1));
            h.name = textOf(q.value(2));
            h.date = textOf(q.value(3));
            h.maker = textOf(q.value(4));
            h.remark = textOf(q.value(5));
            h.stage = textOf(q.value(6));
            h.priceLocked = flag(q.value(7));
            h.priceHidden = flag(q.value(8));
            h.rental = flag(q.value(9));
            any = true;
        }
        plan.lines << lineOf(q, 10);
    });
    if (!ok || !any)
        return std::nullopt;
    return plan;
}

bool writePlanRows(Db& db, const QString& number, const PlanHeader& h, const QList<PlanLine>& lines,
                   const AuditStart& audit)
{
    QList<QVariantList> rows;
    rows.reserve(lines.size());
    for (const PlanLine& l : lines)
        rows << QVariantList{number.trimmed(),
                             h.date,
                             h.site.trimmed(),
                             h.name.trimmed(),
                             notNull(l.category),
                             notNull(l.category2),
                             notNull(l.name),
                             notNull(l.spec),
                             notNull(l.unit),
                             round15(l.qty),
                             round15(l.price),
                             fenRounded(l.amount),
                             notNull(h.remark.trimmed()),
                             h.maker.trimmed(),
                             h.priceLocked ? 1 : 0,
                             h.priceHidden ? 1 : 0,
                             notNull(l.arrival),
                             h.rental ? 1 : 0,
                             notNull(h.stage.trimmed()),
                             notNull(l.remark)};
    return insertDocumentRows(db, planKind(),
                              {QStringLiteral("编号"), QStringLiteral("日期"), QStringLiteral("工地名称"),
                               QStringLiteral("计划名称"), QStringLiteral("物资类别"), QStringLiteral("类别2"),
                               QStringLiteral("品名"), QStringLiteral("规格"), QStringLiteral("单位"),
                               QStringLiteral("数量"), QStringLiteral("计划单价"), QStringLiteral("计划金额"),
                               QStringLiteral("备注"), QStringLiteral("计划人"), QStringLiteral("价格修改标志"),
                               QStringLiteral("价格隐藏标志"), QStringLiteral("计划到货日期"), QStringLiteral("租赁标志"),
                               QStringLiteral("进度标志"), QStringLiteral("备注2")},
                              rows, audit);
}

bool rewritePlanLines(Db& db, const QString& number, const PlanHeader& header, const QList<PlanLine>& lines)
{
    if (db.exec(QStringLiteral("delete from 采购计划表 where 编号 = ?"), {number.trimmed()}) < 0)
        return false;
    return writePlanRows(db, number, header, lines);
}

DocumentOutcome savePlan(AuditEngine& engine, const PlanSave& save)
{
    QString refusal;
    DocumentSave s;
    s.kind = &planKind();
    s.isNew = save.isNew;
    s.key = save.header.number;
    s.site = save.header.site;
    s.today = save.today;
    s.loadedFingerprint = save.loadedFingerprint;
    s.writeRows = [&](Db& db, const QString& key, const AuditStart& audit) {
        refusal = planSaveRefusal(db, key, save.isNew, save.header, save.lines);
        return refusal.isEmpty() && writePlanRows(db, key, save.header, save.lines, audit);
    };
    DocumentOutcome out = saveDocument(engine, s);
    if (!out.ok() && !refusal.isEmpty()) {
        out.status = DocumentOutcome::Status::Locked;
        out.message = refusal;
    }
    return out;
}

DocumentOutcome deletePlan(AuditEngine& engine, const QString& number, const QByteArray& loadedFingerprint)
{
    bool received = false;
    DocumentOutcome out = deleteDocument(engine, planKind(), number, std::nullopt, loadedFingerprint,
                                         [&](Db& db, const DocRef& ref) {
                                             received = planReceived(db, ref.key);
                                             return !received;
                                         });
    if (received) {
        out.status = DocumentOutcome::Status::Locked;
        out.message = kPlanReceivedRefusal;
    }
    return out;
}

QList<QStringList> planListRows(Db& db, const QString& number)
{
    QList<QStringList> rows;
    auto flagText = [](const QVariant& v) {
        return v.isNull() ? QString() : flag(v) ? QStringLiteral("True") : QStringLiteral("False");
    };
    db.forEach(QStringLiteral("select 编号, 工地名称, 计划名称, 日期, 计划人, 备注, 价格修改标志, 价格隐藏标志, "
                              "sum(计划金额), 租赁标志, 进度标志 from 采购计划表 where 编号 = ? group by 编号, 工地名称, "
                              "计划名称, 日期, 计划人, 备注, 价格修改标志, 价格隐藏标志, 租赁标志, 进度标志"),
               {number.trimmed()}, [&](const QSqlQuery& q) {
                   rows << QStringList{textOf(q.value(0)),  textOf(q.value(1)), textOf(q.value(2)),
                                       textOf(q.value(3)),  textOf(q.value(4)), textOf(q.value(5)),
                                       flagText(q.value(6)), flagText(q.value(7)), plainNumber(q.value(8).toDouble()),
                                       flagText(q.value(9)), textOf(q.value(10))};
               });
    return rows;
}

} // namespace yq::plans
