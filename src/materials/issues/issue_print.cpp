#include "materials/issues/issue_print.h"

#include "db/db.h"
#include "db/statement.h"
#include "db/transaction.h"
#include "documents/audit_engine.h"
#include "print/work_table.h"
#include "session/session.h"

namespace yq::issues {

IssuePrintFill fillIssuePrint(Db& db, const Session& session, const IssueNote& note, const AuditTrailView& trail,
                              bool withRemark)
{
    return fillNotePrint(db, session, kIssueTable, note, &trail, withRemark);
}

IssuePrintFill fillNotePrint(Db& db, const Session& session, const QString& table, const IssueNote& note,
                             const AuditTrailView* trail, bool withRemark)
{
    if (!MakeTempTable(db, session, table))
        return IssuePrintFill::Failed;
    if (note.lines.isEmpty())
        return IssuePrintFill::NoLines;
    QStringList columns = {"编号", "日期", "工地名称", "承包商名称", "进度标志", "库房名称", "类别", "类别2", "品名",
                           "规格", "单位", "总量", "单价", "金额", "提货人姓名", "备注", "制单人"};
    Args auditValues;
    for (int n = 1; trail && n <= 6; ++n) {
        columns << levelColumn(QStringLiteral("审核人"), n);
        auditValues << trail->levels[n - 1].auditor;
    }
    for (int n = 1; trail && n <= 6; ++n) {
        columns << levelColumn(QStringLiteral("审核意见"), n);
        auditValues << trail->levels[n - 1].opinion;
    }
    const QString sql = QStringLiteral("insert into %1 (%2) values (%3)")
                            .arg(session.printTable(), columns.join(QLatin1Char(',')),
                                 QStringList(columns.size(), QStringLiteral("?")).join(QLatin1Char(',')));
    const IssueHeader& h = note.header;
    Transaction tx(db);
    if (!tx.ok())
        return IssuePrintFill::Failed;
    Statement insert(db, sql);
    for (const IssueLine& l : note.lines) {
        Args values{h.number.trimmed(), h.date.trimmed(), h.site.trimmed(), h.unit.trimmed(), h.stage.trimmed(),
                    l.warehouse, l.category, l.category2, l.name, l.spec, l.unit, l.qty, l.price, l.amount,
                    h.picker.trimmed(), withRemark ? h.remark.trimmed() : QStringLiteral(""), h.maker.trimmed()};
        values << auditValues;
        if (insert.exec(values) != 1)
            return IssuePrintFill::Failed;
    }
    return tx.commit() ? IssuePrintFill::Done : IssuePrintFill::Failed;
}

} // namespace yq::issues
