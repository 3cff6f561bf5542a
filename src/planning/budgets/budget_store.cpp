#include "planning/budgets/budget_store.h"

#include "db/db.h"
#include "documents/audit_kinds.h"
#include "documents/audit_rules.h"
#include "util/money.h"
#include "util/numbers.h"
#include "util/stored_text.h"

#include <QSqlQuery>

namespace yq::budgets {

namespace {

constexpr int kBudgetKindIndex = 2;

} // namespace

const DocumentKind& budgetKind()
{
    static const DocumentKind kind =
        DocumentKind::of(*auditKindByIndex(kBudgetKindIndex), kBudgetPrefix, QStringLiteral("序号"));
    return kind;
}

bool budgetSettled(Db& db, const QString& number)
{
    return db.exists(QStringLiteral("select 1 from 材料预算表 where 编号 = ? and 节材确认标志 = 1"), {number.trimmed()});
}

void registerBudgetRules()
{
    AuditRules rules;
    rules.isSettled = [](Db& db, const DocRef& ref) { return budgetSettled(db, ref.key); };
    registerAuditRules(kBudgetKindIndex, rules);
}

std::optional<StoredBudget> LoadBudget(Db& db, const QString& number)
{
    StoredBudget budget;
    bool any = false;
    const bool ok = db.forEach(
        QStringLiteral("select 编号, 工地名称, 预算名称, 日期, 预算人, 备注, 进度标志, 序号, 类别, 类别2, 品名, 规格, 单位, "
                       "预算数量, 预算单价, 预算金额, 控制标志 from 材料预算表 where 编号 = ? order by 序号"),
        {number.trimmed()}, [&](const QSqlQuery& q) {
            if (!any) {
                budget.header = {textOf(q.value(0)), textOf(q.value(1)), textOf(q.value(2)), textOf(q.value(3)),
                                 textOf(q.value(4)), textOf(q.value(5)), textOf(q.value(6))};
                any = true;
            }
            BudgetLine line;
            line.no = q.value(7).toInt();
            line.category = textOf(q.value(8));
            line.category2 = textOf(q.value(9));
            line.name = textOf(q.value(10));
            line.spec = textOf(q.value(11));
            line.unit = textOf(q.value(12));
            line.qty = q.value(13).toDouble();
            line.price = q.value(14).toDouble();
            line.amount = q.value(15).toDouble();
            line.control = textOf(q.value(16));
            budget.lines << line;
        });
    if (!ok || !any)
        return std::nullopt;
    return budget;
}

bool WriteBudgetRows(Db& db, const QString& number, const BudgetHeader& header, const QList<BudgetLine>& lines,
                     const AuditStart& audit)
{
    QList<QVariantList> rows;
    rows.reserve(lines.size());
    for (const BudgetLine& l : lines) {
        const QString control = l.control.trimmed().isEmpty() ? kNotControlled : l.control.trimmed();
        rows << QVariantList{number,
                             header.date,
                             header.site.trimmed(),
                             header.name.trimmed(),
                             notNull(l.category),
                             notNull(l.category2),
                             notNull(l.name),
                             notNull(l.spec),
                             notNull(l.unit),
                             round15(l.qty),
                             round15(l.price),
                             fenRounded(l.amount),
                             notNull(header.remark),
                             header.maker.trimmed(),
                             notNull(header.stage.trimmed()),
                             control,
                             0};
    }
    return insertDocumentRows(db, budgetKind(),
                              {QStringLiteral("编号"), QStringLiteral("日期"), QStringLiteral("工地名称"),
                               QStringLiteral("预算名称"), QStringLiteral("类别"), QStringLiteral("类别2"),
                               QStringLiteral("品名"), QStringLiteral("规格"), QStringLiteral("单位"),
                               QStringLiteral("预算数量"), QStringLiteral("预算单价"), QStringLiteral("预算金额"),
                               QStringLiteral("备注"), QStringLiteral("预算人"), QStringLiteral("进度标志"),
                               QStringLiteral("控制标志"), QStringLiteral("节材确认标志")},
                              rows, audit);
}

} // namespace yq::budgets
