#include "centres/work_centre/work_items.h"

#include "centres/work_centre/reminders.h"
#include "db/db.h"
#include "db/dialect.h"
#include "documents/audit_engine.h"
#include "documents/audit_kinds.h"
#include "session/session.h"
#include "ui/window_registry.h"
#include "util/stored_text.h"

#include <QSet>
#include <QSqlQuery>

namespace yq::workcentre {

namespace {

SideItem side(const char* text, const char* right, const char* table, const char* window, SideAction action)
{
    return {QString::fromUtf8(text), QString::fromUtf8(right), QString::fromUtf8(table), QString::fromUtf8(window),
            action};
}

// The rights of groups 2 to 11 (business functions) and 12 (audit levels).
struct Rights {
    QSet<QString> functions;
    QSet<QString> audits;
};

Rights readRights(Db& db, const Session& session)
{
    Rights r;
    db.forEach(QStringLiteral("select 功能类别, 功能名称 from 用户权限明细表 where 用户编号 = ? and 功能类别 between 2 and 12"),
               {session.curUserId}, [&](const QSqlQuery& q) {
                   const QString name = textOf(q.value(1));
                   (q.value(0).toInt() == 12 ? r.audits : r.functions).insert(name);
               });
    return r;
}

} // namespace

const QList<SideItem>& archiveItems()
{
    static const QList<SideItem> items{
        side("安全检查记录归档", "安全检查归档管理", "安全检查记录表", "FrmAqGd", SideAction::OpenWindow),
        side("质量检查记录归档", "质量检查归档管理", "质量检查记录表", "FrmZLGd", SideAction::OpenWindow),
        side("会议纪要归档", "会议纪要归档管理", "会议纪要", "FrmAZHyGd", SideAction::OpenWindow),
        side("施工日志归档", "施工日志归档管理", "施工日志表", "FrmSgGd", SideAction::OpenWindow),
        side("立项归档", "立项归档管理", "立项表", "", SideAction::ArchiveProject),
    };
    return items;
}

const QList<SideItem>& reminderItems()
{
    static const QList<SideItem> items{
        side("证件有效期到期提醒", "", "证件表", "FrmZjDj", SideAction::DueList),
        side("进度款到期提醒", "", "付款进度表", "FrmFkjdsz", SideAction::PaymentReminders),
        side("汇票到期提醒", "", "汇票表", "FrmHpGl", SideAction::DueList),
        side("招投标节点提醒", "", "招投标节点表", "", SideAction::ShowRemark),
    };
    return items;
}

const SideItem* sideItemByText(const QString& text)
{
    for (const QList<SideItem>* list : {&archiveItems(), &reminderItems()})
        for (const SideItem& i : *list)
            if (i.text == text)
                return &i;
    return nullptr;
}

bool handlesAudit(const WindowRegistry& registry, const AuditKind& kind)
{
    return !kind.window.isEmpty() && registry.has(kind.window);
}

bool handlesRejected(const WindowRegistry& registry, const AuditKind& kind)
{
    return !kind.entryWindow.isEmpty() && registry.hasTrait(kind.entryWindow, kReopensRejected);
}

bool handlesSide(Db& db, const WindowRegistry& registry, const SideItem& item)
{
    if (!item.window.isEmpty())
        return registry.has(item.window);
    return dialect::tableExists(db, item.table);
}

void DistinctItems::add(const QList<WorkItem>& items)
{
    for (const WorkItem& i : items) {
        const QString id = i.key + QChar(1) + i.text + QChar(1) + i.remark;
        if (!m_seen.contains(id)) {
            m_seen.insert(id);
            m_items.append(i);
        }
    }
}

QList<WorkItem> rejectedItems(Db& db, const Session& session, const AuditKind& kind, int upToLevel)
{
    QList<WorkItem> out;
    AuditEngine engine(db, session);
    for (const AuditListRow& r : engine.rejected(kind, upToLevel))
        out.append({r.key, kind.rejectedItemText, r.subKey ? QString::number(*r.subKey) : QString()});
    return out;
}

QList<WorkItem> pendingItems(Db& db, const Session& session, const AuditKind& kind, int level)
{
    QList<WorkItem> out;
    AuditEngine engine(db, session);
    const QString text = kind.rightName(level);
    for (const AuditListRow& r : engine.pending(kind, level))
        out.append({r.key, text, {}});
    return out;
}

QList<WorkItem> archiveItemsOf(Db& db, const Session& session, const SideItem& item)
{
    QList<WorkItem> out;
    const QString key = item.table == QStringLiteral("施工日志表") ? QStringLiteral("工地名称") : QStringLiteral("编号");
    const SqlClause scope = session.sites.in(QStringLiteral("工地名称"));
    db.forEach(QStringLiteral("select distinct %1 from %2 where 归档状态 = '未归档' and").arg(key, item.table) +
                   scope.sql,
               scope.args, [&](const QSqlQuery& q) { out.append({textOf(q.value(0)), item.text, {}}); });
    return out;
}

QList<WorkItem> reminderItemsOf(Db& db, const Session& session, const SideItem& item, const QDate& today)
{
    QList<WorkItem> out;
    const QString name = session.curUserName;
    if (item.table == QStringLiteral("付款进度表")) {
        for (const QStringList& r : duePaymentStages(db, name, today))
            out.append({r[StageNumber], item.text, r[StageParty] + QLatin1Char(':') + r[StageName]});
    } else if (item.table == QStringLiteral("招投标节点表")) {
        db.forEach(QStringLiteral("select 项目编号, 工地名称, 节点名称, 节点开始日期, 节点提前提醒天数 from 招投标节点表 "
                                  "where 提醒标志 = 1 and 节点被提醒人 = ?"),
                   {name}, [&](const QSqlQuery& q) {
                       const QDate start = QDate::fromString(textOf(q.value(3)).left(10), QStringLiteral("yyyy-MM-dd"));
                       if (!start.isValid() || start.addDays(-q.value(4).toInt()) > today)
                           return;
                       out.append({textOf(q.value(0)), item.text,
                                   textOf(q.value(1)) + QStringLiteral("：") + textOf(q.value(2)) + QStringLiteral("：") +
                                       start.toString(QStringLiteral("yyyyMMdd"))});
                   });
    } else {
        const bool bills = item.table == QStringLiteral("汇票表");
        for (const QStringList& r : bills ? dueBills(db, name, today) : dueCertificates(db, name, today))
            out.append({r[0], item.text, {}});
    }
    return out;
}

QList<WorkItem> buildWorkList(Db& db, const Session& session, const WindowRegistry& registry, const QDate& today)
{
    DistinctItems items;
    const Rights rights = readRights(db, session);

    for (const AuditKind& kind : auditKinds())
        if (rights.functions.contains(kind.entryRight) && handlesRejected(registry, kind))
            items.add(rejectedItems(db, session, kind));
    for (const SideItem& item : archiveItems())
        if (rights.functions.contains(item.right) && handlesSide(db, registry, item))
            items.add(archiveItemsOf(db, session, item));
    for (const SideItem& item : reminderItems())
        if (handlesSide(db, registry, item))
            items.add(reminderItemsOf(db, session, item, today));

    for (const AuditKind& kind : auditKinds()) {
        if (!handlesAudit(registry, kind))
            continue;
        for (int level = 1; level <= 6; ++level)
            if (rights.audits.contains(kind.rightName(level)))
                items.add(pendingItems(db, session, kind, level));
    }
    return items.items();
}

} // namespace yq::workcentre
