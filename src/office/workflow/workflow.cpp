#include "office/workflow/workflow.h"

#include "db/db.h"
#include "db/transaction.h"
#include "session/session.h"
#include "util/date_text.h"

namespace yq::office {

WorkflowList queryWorkflow(Db& db, const WorkflowConditions& c)
{
    WorkflowList out;
    const QString site = c.site.trimmed();
    if (site.isEmpty()) {
        out.message = QStringLiteral("请选择工地名称！");
        return out;
    }
    const QString* dates[] = {&c.fromDate, &c.toDate};
    QString stored[2];
    for (int i = 0; i < 2; ++i) {
        if (dates[i]->isEmpty())
            continue;
        stored[i] = storedDate(dates[i]->trimmed());
        if (stored[i].isEmpty()) {
            out.message = QStringLiteral("日期格式输入不正确，正确格式\n应为( ####-##-##)。");
            out.badDateBox = i + 1;
            return out;
        }
    }
    QString sql = QStringLiteral("select uuid, gdmc, lcmc, sy, dqspr, xjspr, fqr, tjrq from qv_oa_yw where gdmc = ?");
    Args args{site};
    if (!stored[0].isEmpty()) {
        sql += QStringLiteral(" and tjrq >= ?");
        args << stored[0];
    }
    if (!stored[1].isEmpty()) {
        sql += QStringLiteral(" and tjrq <= ?");
        args << stored[1];
    }
    if (!c.process.isEmpty()) {
        sql += QStringLiteral(" and lcmc = ?");
        args << c.process.trimmed();
    }
    if (!c.initiator.trimmed().isEmpty()) {
        sql += QStringLiteral(" and fqr = ?");
        args << c.initiator.trimmed();
    }
    sql += QStringLiteral(" order by createDate");
    out.ran = db.forEach(sql, args, [&](const QSqlQuery& q) {
        WorkflowItem w;
        QString* cells[] = {&w.uuid, &w.site, &w.process, &w.reason, &w.approver, &w.next, &w.initiator, &w.date};
        for (int i = 0; i < 8; ++i)
            *cells[i] = q.value(i).toString();
        out.rows.append(w);
    });
    return out;
}

int deleteWorkflowItems(Db& db, const Session& session, const QStringList& uuids)
{
    if (!session.isSuperUser())
        return -1;
    db.keepAlive();
    Transaction tx(db);
    if (!tx.ok())
        return -1;
    int deleted = 0;
    for (const QString& uuid : uuids) {
        const QString key = uuid.trimmed();
        if (db.exec(QStringLiteral("delete from qv_oa_examine where uuid = ?"), {key}) < 0
            || db.exec(QStringLiteral("delete from qv_oa_cs where uuid = ?"), {key}) < 0)
            return -1;
        const int n = db.exec(QStringLiteral("delete from qv_oa_yw where uuid = ?"), {key});
        if (n < 0)
            return -1;
        deleted += n;
    }
    return tx.commit() ? deleted : -1;
}

} // namespace yq::office
