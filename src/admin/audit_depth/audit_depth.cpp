#include "admin/audit_depth/audit_depth.h"

#include "admin/rights/row_insert.h"
#include "db/db.h"
#include "db/transaction.h"

#include <QSqlQuery>

namespace yq {

AuditDepthValues loadAuditDepths(Db& db, const QString& site)
{
    AuditDepthValues values;
    db.forEach(QStringLiteral("select 功能名称, 审核级别 from 功能审核级别表 where 工地名称 = ?"), {site},
               [&](const QSqlQuery& q) {
                   const int row = auditDepthRow(q.value(0).toString());
                   if (row >= 0)
                       values[row] = q.value(1).isNull() ? 0 : q.value(1).toInt();
               });
    return values;
}

int firstMissingDepth(const AuditDepthValues& values)
{
    for (int i = 0; i < kAuditDepthRows; ++i)
        if (auditDepthFunctions()[i].required && !values[i])
            return i;
    return -1;
}

bool saveAuditDepths(Db& db, const QString& site, const AuditDepthValues& values)
{
    if (site.trimmed().isEmpty())
        return false;
    QList<Args> rows;
    for (int i = 0; i < kAuditDepthRows; ++i) {
        const int v = values[i].value_or(0);
        if (v < 0 || v > 6)
            return false;
        rows.append({site, QString::fromUtf8(auditDepthFunctions()[i].name), v});
    }
    db.keepAlive();
    Transaction tx(db);
    if (!tx.ok() || db.exec(QStringLiteral("delete from 功能审核级别表 where 工地名称 = ?"), {site}) < 0)
        return false;
    if (!insertRows(db, QStringLiteral("insert into 功能审核级别表(工地名称,功能名称,审核级别)"), rows))
        return false;
    return tx.commit();
}

} // namespace yq
