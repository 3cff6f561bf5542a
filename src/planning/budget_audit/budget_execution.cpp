#include "planning/budget_audit/budget_execution.h"

#include "db/db.h"
#include "db/statement.h"
#include "db/transaction.h"
#include "print/work_table.h"
#include "session/session.h"
#include "util/money.h"
#include "util/numbers.h"

namespace yq::budget_audit {

namespace {

QVariant value(const std::optional<double>& v)
{
    return v ? QVariant(*v) : QVariant(QMetaType(QMetaType::Double));
}

QString cell(const std::optional<double>& v, int decimals)
{
    return v ? patternText(*v, decimals) : QString();
}

std::optional<double> diff(const std::optional<double>& a, const std::optional<double>& b)
{
    if (!a || !b)
        return std::nullopt;
    return round15(*a - *b);
}

} // namespace

std::optional<ExecutionResult> budgetExecution(Db& db, const Session& session, const ExecutionFilter& filter)
{
    const std::optional<QList<UsageRow>> rows =
        compareBudgetWithUse(db, filter.usage, {filter.budgetNo, false, false}, UnbudgetedUse::Listed);
    if (!rows)
        return std::nullopt;

    ExecutionResult result;
    result.rows = *rows;
    for (const UsageRow& r : result.rows) {
        const qint64 budget = toCents(r.budgetAmount.value_or(0));
        const qint64 actual = toCents(r.actualAmount.value_or(0));
        result.budgetCents += budget;
        result.actualCents += actual;
        result.overrunCents += actual - budget;
    }

    if (!MakeTempTableOf(db, session, QStringLiteral("材料预算表"),
                         {"工地名称", "类别", "品名", "规格", "单位", "预算数量", "预算单价", "预算金额"},
                         {{QStringLiteral("实际数量"), WorkColumn::Type::Number},
                          {QStringLiteral("平均单价"), WorkColumn::Type::Number},
                          {QStringLiteral("实际金额"), WorkColumn::Type::Number}}))
        return std::nullopt;
    Transaction tx(db);
    if (!tx.ok())
        return std::nullopt;
    Statement insert(db, QStringLiteral("insert into %1 (工地名称, 类别, 品名, 规格, 单位, 预算数量, 预算单价, 预算金额, "
                                        "实际数量, 平均单价, 实际金额) values (?,?,?,?,?,?,?,?,?,?,?)")
                             .arg(session.printTable()));
    for (const UsageRow& r : result.rows)
        if (insert.exec({r.site, r.category, r.name, r.spec, r.unit, value(r.budgetQty), value(r.budgetPrice),
                         value(r.budgetAmount), value(r.actualQty), value(r.actualPrice), value(r.actualAmount)}) != 1)
            return std::nullopt;
    if (!tx.commit())
        return std::nullopt;
    return result;
}

QStringList executionCells(int number, const UsageRow& r)
{
    const std::optional<double> overQty = diff(r.actualQty, r.budgetQty);
    std::optional<double> rate;
    if (overQty && r.budgetQty && *r.budgetQty != 0)
        rate = *overQty / *r.budgetQty;
    return {QString::number(number),
            r.category,
            r.name,
            r.spec,
            r.unit,
            cell(r.budgetQty, 3),
            cell(r.budgetPrice, 2),
            cell(r.budgetAmount, 2),
            cell(r.actualQty, 3),
            cell(r.actualPrice, 2),
            cell(r.actualAmount, 2),
            cell(overQty, 3),
            rate ? percentText(*rate) : QString(),
            cell(diff(r.actualAmount, r.budgetAmount), 2)};
}

QStringList executionTotals(const ExecutionResult& result)
{
    return totalsRowCells(result.budgetCents, result.actualCents, result.overrunCents);
}

} // namespace yq::budget_audit
