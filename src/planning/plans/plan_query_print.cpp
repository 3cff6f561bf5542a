#include "planning/plans/plan_query_print.h"

#include "db/db.h"
#include "db/statement.h"
#include "db/transaction.h"
#include "print/work_table.h"
#include "session/session.h"
#include "util/numbers.h"

namespace yq::plans {

namespace {

const QList<WorkColumn> kArrivalColumns = {{QStringLiteral("到货平均单价"), WorkColumn::Type::Number},
                                           {QStringLiteral("到货金额"), WorkColumn::Type::Number}};

double averagePrice(const Arrived& a)
{
    return a.qty == 0 ? 0 : roundDecimals(a.amount() / a.qty, 2);
}

// Writes the rows into the freshly made work table in one transaction.
bool insertRows(Db& db, const Session& session, const QStringList& columns, const QList<Args>& rows)
{
    Transaction tx(db);
    if (!tx.ok())
        return false;
    Statement insert(db, QStringLiteral("insert into %1 (%2) values (%3)")
                             .arg(session.printTable(), columns.join(QLatin1Char(',')),
                                  QStringList(columns.size(), QStringLiteral("?")).join(QLatin1Char(','))));
    for (const Args& r : rows)
        if (insert.exec(r) != 1)
            return false;
    return tx.commit();
}

Args headerValues(const PlanHeader& h)
{
    return {h.number.trimmed(), h.date, h.site.trimmed(), h.name.trimmed(), h.remark.trimmed(), h.maker.trimmed(),
            h.stage.trimmed()};
}

const QStringList kHeaderColumns = {"编号", "日期", "工地名称", "计划名称", "备注", "计划人", "进度标志"};
const QStringList kLineColumns = {"序号", "物资类别", "类别2", "品名", "规格", "单位", "数量", "计划单价", "计划金额", "到货数量", "未到货数量"};

Args lineValues(const ExecutionLine& l, int n, const QString& category)
{
    return {n, category, l.line.category2, l.line.name, l.line.spec, l.line.unit, l.line.qty, l.line.price,
            l.line.amount, l.arrived.qty, l.open()};
}

} // namespace

bool fillExecutionPrint(Db& db, const Session& session, const PlanExecution& plan)
{
    if (!MakeTempTable(db, session, QStringLiteral("采购计划表")))
        return false;
    QList<Args> rows;
    int n = 0;
    for (const ExecutionLine& l : plan.lines)
        rows << headerValues(plan.header) +
                    lineValues(l, ++n, plan.header.rental ? QStringLiteral("租赁材料") : l.line.category);
    return insertRows(db, session, kHeaderColumns + kLineColumns, rows);
}

bool fillCombinedPrint(Db& db, const Session& session, const PlanExecution& plan)
{
    if (!MakeTempTable(db, session, QStringLiteral("采购计划表"), kArrivalColumns))
        return false;
    QList<Args> rows;
    int n = 0;
    for (const ExecutionLine& l : plan.lines)
        rows << headerValues(plan.header) + lineValues(l, ++n, l.line.category) +
                    Args{averagePrice(l.arrived), l.arrived.amount()};
    return insertRows(db, session, kHeaderColumns + kLineColumns + QStringList{"到货平均单价", "到货金额"}, rows);
}

bool fillMergedPrint(Db& db, const Session& session, const QString& site, const QList<MergedLine>& lines)
{
    if (!MakeTempTable(db, session, QStringLiteral("采购计划表"), kArrivalColumns))
        return false;
    QList<Args> rows;
    int n = 0;
    for (const MergedLine& l : lines)
        rows << Args{site.trimmed(), ++n, l.category, l.category2, l.name, l.spec, l.unit, l.qty, l.price, l.amount,
                     l.arrived.qty, round15(l.qty - l.arrived.qty), averagePrice(l.arrived), l.arrived.amount()};
    return insertRows(db, session,
                      {"工地名称", "序号", "物资类别", "类别2", "品名", "规格", "单位", "数量", "计划单价", "计划金额",
                       "到货数量", "未到货数量", "到货平均单价", "到货金额"},
                      rows);
}

} // namespace yq::plans
