#include "materials/rentals/rental_print.h"

#include "db/db.h"
#include "db/statement.h"
#include "db/transaction.h"
#include "documents/audit_engine.h"
#include "print/work_table.h"
#include "session/session.h"

namespace yq::rentals {

RentalPrintFill fillRentalPrint(Db& db, const Session& session, const RentalNote& note, const AuditTrailView& trail,
                                bool withOpinions)
{
    if (!MakeTempTable(db, session, kRentalTable))
        return RentalPrintFill::Failed;
    if (note.lines.isEmpty())
        return RentalPrintFill::NoLines;
    QStringList columns = {"编号", "工地名称", "计划编号", "姓名", "业务类型", "日期", "经办人", "制单人", "备注",
                           "类别2", "品名", "规格", "单位", "数量", "总量", "日租金", "状态", "级别"};
    Args auditValues;
    for (int n = 1; n <= 6; ++n) {
        columns << levelColumn(QStringLiteral("审核人"), n);
        auditValues << trail.levels[n - 1].auditor;
    }
    for (int n = 1; withOpinions && n <= 6; ++n) {
        columns << levelColumn(QStringLiteral("审核意见"), n);
        auditValues << trail.levels[n - 1].opinion;
    }
    const QString sql = QStringLiteral("insert into %1 (%2) values (%3)")
                            .arg(session.printTable(), columns.join(QLatin1Char(',')),
                                 QStringList(columns.size(), QStringLiteral("?")).join(QLatin1Char(',')));
    const RentalHeader& h = note.header;
    Transaction tx(db);
    if (!tx.ok())
        return RentalPrintFill::Failed;
    Statement insert(db, sql);
    for (const RentalLine& l : note.lines) {
        Args values{h.number.trimmed(), h.site.trimmed(), h.plan.trimmed(), h.lessor.trimmed(), h.type.trimmed(),
                    h.date.trimmed(),   h.handler.trimmed(), h.maker.trimmed(), h.remark.trimmed(), l.category2,
                    l.name,             l.spec,            l.unit,           l.qty,            l.total,
                    l.dailyRent,        1,                 trail.depth};
        values << auditValues;
        if (insert.exec(values) != 1)
            return RentalPrintFill::Failed;
    }
    return tx.commit() ? RentalPrintFill::Done : RentalPrintFill::Failed;
}

} // namespace yq::rentals
