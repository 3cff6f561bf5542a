#include "documents/audit_history.h"

#include "db/db.h"
#include "session/app_context.h"
#include "ui/window_registry.h"
#include "util/stored_text.h"

#include <QDateTime>
#include <QSqlQuery>

namespace yq {

namespace {

const QString kNumber = QStringLiteral("编号");
const QString kSite = QStringLiteral("工地名称");
const QString kTag = QStringLiteral("标识");
const QString kMachine = QStringLiteral("机器编号");

// Timestamps are stored as text; a date without a time shows midnight.
QString stampText(const QVariant& v)
{
    if (v.isNull())
        return {};
    const QString text = v.toString().trimmed();
    for (const QString& format : {QStringLiteral("yyyy-MM-dd HH:mm:ss"), QStringLiteral("yyyy-MM-ddTHH:mm:ss"),
                                  QStringLiteral("yyyy-MM-dd HH:mm"), QStringLiteral("yyyy-MM-dd")}) {
        const QDateTime t = QDateTime::fromString(text, format);
        if (t.isValid())
            return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    return text;
}

} // namespace

AuditHistoryKey AuditHistoryKey::ofSiteDocument(const QString& number, const QString& site)
{
    return {number, site, std::nullopt, std::nullopt};
}

AuditHistoryKey AuditHistoryKey::ofNumber(const QString& number)
{
    return {number, std::nullopt, std::nullopt, std::nullopt};
}

AuditHistoryKey AuditHistoryKey::ofContract(const QString& number, const QString& site, const QString& tag)
{
    return {number, site, tag, std::nullopt};
}

AuditHistoryKey AuditHistoryKey::ofContractPart(const QString& number, int machineNo, const QString& tag,
                                                const QString& site)
{
    return {number, site, tag, machineNo};
}

QVariantMap AuditHistoryKey::toValues() const
{
    QVariantMap m{{kNumber, number}};
    if (site)
        m.insert(kSite, *site);
    if (tag)
        m.insert(kTag, *tag);
    if (machineNo)
        m.insert(kMachine, *machineNo);
    return m;
}

AuditHistoryKey AuditHistoryKey::fromValues(const QVariantMap& values)
{
    AuditHistoryKey k;
    k.number = values.value(kNumber).toString();
    if (values.contains(kSite))
        k.site = values.value(kSite).toString();
    if (values.contains(kTag))
        k.tag = values.value(kTag).toString();
    if (values.contains(kMachine))
        k.machineNo = values.value(kMachine).toInt();
    return k;
}

QList<AuditHistoryRow> readAuditHistory(Db& db, const AuditHistoryKey& key)
{
    QString sql = QStringLiteral("select 审核日期, 审核状态, 审核人, 审核意见, 审核级别 from 审核日志表 where 编号 = ?");
    Args args{key.number};
    if (key.machineNo) {
        sql += QStringLiteral(" and 机器编号 = ?");
        args << *key.machineNo;
    }
    if (key.tag) {
        sql += QStringLiteral(" and 标识 = ?");
        args << *key.tag;
    }
    if (key.site) {
        sql += QStringLiteral(" and 工地名称 = ?");
        args << *key.site;
    }
    sql += QStringLiteral(" order by 审核日期");
    QList<AuditHistoryRow> rows;
    db.forEach(sql, args, [&](const QSqlQuery& q) {
        rows.append({stampText(q.value(0)), textOf(q.value(1)), textOf(q.value(2)), textOf(q.value(3)), textOf(q.value(4))});
    });
    return rows;
}

void showAuditHistory(AppContext& ctx, const AuditHistoryKey& key)
{
    WindowArgs args;
    args.values = key.toValues();
    ctx.windows().openModal(QStringLiteral("FrmShLs"), ctx, args);
}

} // namespace yq
