#include "planning/budgets/budget_print.h"

#include "db/db.h"
#include "db/statement.h"
#include "db/transaction.h"
#include "planning/budgets/budget_input.h"
#include "session/session.h"

namespace yq::budgets {

namespace {

QString level(const char* base, int n)
{
    return QString::fromUtf8(base) + (n == 1 ? QString() : QString::number(n));
}

// The text of an audit date as printed: "yyyy-mm-dd", null when there is none.
QVariant printedDate(const QString& shown)
{
    const QString t = shown.trimmed();
    if (t.isEmpty())
        return QVariant();
    const QString date = storedDate(t.left(10));
    return date.isEmpty() ? t : date;
}

} // namespace

QList<WorkColumn> budgetPrintColumns()
{
    QList<WorkColumn> cols;
    for (const char* name : {"审核状态", "审核人", "审核人2", "审核日期", "审核意见"})
        cols << WorkColumn{QString::fromUtf8(name)};
    for (int n = 3; n <= 6; ++n)
        cols << WorkColumn{level("审核人", n)};
    for (int n = 2; n <= 6; ++n)
        cols << WorkColumn{level("审核意见", n)};
    return cols;
}

BudgetPrintAudit ReadBudgetPrintAudit(Db& db, const QString& number)
{
    BudgetPrintAudit audit;
    const QString sql = QStringLiteral("select * from 采购计划审核表 where 计划编号 = ?");
    const Args args{number.trimmed()};
    ReadAuditTrail(db, sql, args, audit.trail);
    db.readUntil(sql, args, [&](const QSqlQuery& q) {
        audit.state = q.value(QStringLiteral("审核状态")).toString().trimmed();
        audit.date = q.value(QStringLiteral("审核日期")).toString().trimmed();
        audit.opinion = q.value(QStringLiteral("审核意见")).toString().trimmed();
        return false;
    });
    return audit;
}

PrintFill FillBudgetPrint(Db& db, const Session& session, const BudgetHeader& header,
                          const QList<BudgetLine>& lines, const BudgetPrintAudit& audit)
{
    if (!MakeTempTable(db, session, QStringLiteral("材料预算表"), budgetPrintColumns()))
        return PrintFill::Failed;
    if (lines.isEmpty())
        return PrintFill::NoLines;

    QStringList columns = {"编号", "日期", "工地名称", "预算名称", "序号", "类别", "类别2", "品名", "规格", "单位",
                           "预算数量", "预算单价", "预算金额", "备注", "预算人", "进度标志", "控制标志"};
    for (const WorkColumn& c : budgetPrintColumns())
        columns << c.name;
    const QString sql = QStringLiteral("insert into %1 (%2) values (%3)")
                            .arg(session.printTable(), columns.join(QLatin1Char(',')),
                                 QStringList(columns.size(), QStringLiteral("?")).join(QLatin1Char(',')));

    const QString date = storedDate(header.date);
    Args auditValues{audit.state.trimmed(), audit.trail.auditors[0], audit.trail.auditors[1],
                     printedDate(audit.date), audit.opinion.trimmed()};
    for (int n = 3; n <= 6; ++n)
        auditValues << audit.trail.auditors[n - 1];
    for (int n = 2; n <= 6; ++n)
        auditValues << audit.trail.opinions[n - 1];

    Transaction tx(db);
    if (!tx.ok())
        return PrintFill::Failed;
    Statement insert(db, sql);
    for (const BudgetLine& l : lines) {
        Args values{header.number.trimmed(), date.isEmpty() ? header.date.trimmed() : date, header.site.trimmed(),
                    header.name.trimmed(), l.no, l.category, l.category2, l.name, l.spec, l.unit, l.qty, l.price,
                    l.amount, header.remark.trimmed(), header.maker.trimmed(), header.stage.trimmed(), l.control};
        values << auditValues;
        if (insert.exec(values) != 1)
            return PrintFill::Failed;
    }
    return tx.commit() ? PrintFill::Done : PrintFill::Failed;
}

} // namespace yq::budgets
