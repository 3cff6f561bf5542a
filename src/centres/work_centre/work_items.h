#pragma once

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace yq {
class Db;
class WindowRegistry;
struct AuditKind;
struct Session;
} // namespace yq

namespace yq::workcentre {

// One row of the work list: the key it points to (a document number, a
// contract number, a site or a project number), the item text the dispatch
// decides on, and a remark.
struct WorkItem {
    QString key;
    QString text;
    QString remark;
    bool operator==(const WorkItem&) const = default;
};

// The work centre's own items beside the audited kinds: archive tasks and
// date reminders, and what a click on one does.
enum class SideAction {
    OpenWindow,       // an archive window, shown as it is
    DueList,          // a certificate or bill window listing the user's due records
    PaymentReminders, // the payment-schedule window listing the user's due stages
    ArchiveProject,   // marks the project initiation archived, no window
    ShowRemark,       // the remark as a message, no window
};

struct SideItem {
    QString text;   // "安全检查记录归档", "证件有效期到期提醒" …
    QString right;  // the right that lists it; empty: every user
    QString table;
    QString window; // the window that handles it; empty: the work centre itself
    SideAction action = SideAction::OpenWindow;
};

// The archive tasks (listed by right) and the reminders (for every user).
const QList<SideItem>& archiveItems();
const QList<SideItem>& reminderItems();
const SideItem* sideItemByText(const QString& text);

// Whether something in this run handles the item, so it may be listed and
// counted: an audit window for audit items, an entry window that reopens for
// rejected items, the item's window (or, for work the centre does itself,
// its table) for the others.
bool handlesAudit(const WindowRegistry& registry, const AuditKind& kind);
bool handlesRejected(const WindowRegistry& registry, const AuditKind& kind);
bool handlesSide(Db& db, const WindowRegistry& registry, const SideItem& item);

// The signed-in user's work, in this order: his rejected documents, the
// archive tasks, the reminders, then the documents waiting at his audit
// levels; each kind's items are read on their own, so a kind whose table
// cannot be read loses only its own items. Duplicates (a document of five
// lines, a right held twice) give one item.
QList<WorkItem> buildWorkList(Db& db, const Session& session, const WindowRegistry& registry, const QDate& today);

// The parts of it, for the builders that share them.
QList<WorkItem> rejectedItems(Db& db, const Session& session, const AuditKind& kind, int upToLevel = 6);
QList<WorkItem> pendingItems(Db& db, const Session& session, const AuditKind& kind, int level);
QList<WorkItem> archiveItemsOf(Db& db, const Session& session, const SideItem& item);
QList<WorkItem> reminderItemsOf(Db& db, const Session& session, const SideItem& item, const QDate& today);

// A list that keeps the first of duplicate items.
class DistinctItems {
public:
    void add(const QList<WorkItem>& items);
    const QList<WorkItem>& items() const { return m_items; }

private:
    QList<WorkItem> m_items;
    QSet<QString> m_seen;
};

} // namespace yq::workcentre
