#include "planning/plans/plan_print.h"

#include "db/db.h"
#include "db/transaction.h"
#include "documents/audit_engine.h"
#include "print/work_table.h"
#include "session/session.h"

namespace yq::plans {

namespace {

// The audit columns of the print, made with the work table.
QList<WorkColumn> auditPrintColumns()
{
    QList<WorkColumn> cols;
    for (int n = 1; n <= 6; ++n)
        for (const char* stem : {"审核状态", "审核人", "审核日期", "审核意见"})
            cols << WorkColumn{levelColumn(QString::fromUtf8(stem), n)};
    return cols;
}

const QString kLineColumns = QStringLiteral("编号, 日期, 工地名称, 计划名称, 序号, 物资类别, 类别2, 品名, 规格, 单位, 数量, "
                                            "计划单价, 计划金额, 备注, 计划人, 价格修改标志, 价格隐藏标志, 计划到货日期, "
                                            "租赁标志, 进度标志, 备注2");

} // namespace

PlanPrint fillPlanPrint(Db& db, const Session& session, const QString& number)
{
    const QList<WorkColumn> audit = auditPrintColumns();
    if (!MakeTempTable(db, session, QStringLiteral("采购计划表"), audit))
        return PlanPrint::Failed;
    QStringList auditCols;
    QStringList auditValues;
    for (const WorkColumn& c : audit) {
        auditCols << c.name;
        // Empty dates and texts of levels never decided print as nothing.
        auditValues << QStringLiteral("nullif(a.%1, '')").arg(c.name);
    }
    const QString sql = QStringLiteral("insert into %1 (%2, %3) select %4, %5 from 采购计划表 p left join 采购计划审核表 a "
                                       "on a.计划编号 = p.编号 where p.编号 = ? order by p.序号")
                            .arg(session.printTable(), kLineColumns, auditCols.join(QStringLiteral(", ")),
                                 QStringLiteral("p.") + kLineColumns.split(QStringLiteral(", ")).join(QStringLiteral(", p.")),
                                 auditValues.join(QStringLiteral(", ")));
    Transaction tx(db);
    if (!tx.ok())
        return PlanPrint::Failed;
    const int n = db.exec(sql, {number.trimmed()});
    if (n < 0 || !tx.commit())
        return PlanPrint::Failed;
    return n == 0 ? PlanPrint::NoLines : PlanPrint::Done;
}

} // namespace yq::plans
