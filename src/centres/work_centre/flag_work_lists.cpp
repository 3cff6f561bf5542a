#include "centres/work_centre/flag_work_lists.h"

#include "documents/audit_kinds.h"
#include "session/session.h"

namespace yq::workcentre {

namespace {

// The positions of the own rejected documents and the kinds they list.
struct RejectedPosition {
    int position;
    int kind;
    int perItemUpTo; // the levels the item-by-item build tests
};
const RejectedPosition kRejected[] = {
    {17, 9, 2},  {18, 10, 1}, {19, 12, 1}, {20, 11, 1}, {21, 13, 1}, {26, 16, 2}, {28, 1, 2},  {31, 2, 2},
    {33, 3, 2},  {34, 5, 1},  {36, 4, 2},  {53, 28, 2}, {54, 23, 2}, {55, 24, 2}, {56, 19, 2}, {57, 20, 2},
    {58, 17, 2}, {59, 18, 2}, {60, 14, 2}, {61, 15, 2}, {63, 25, 2}, {64, 26, 2}, {66, 27, 2}, {68, 22, 2},
};

// The first position of each kind's four audit levels.
struct PendingPosition {
    int first;
    int kind;
};
const PendingPosition kPending[] = {
    {112, 1},  {116, 2},  {120, 3},  {124, 4},  {128, 5},  {132, 9},  {136, 10}, {140, 11},
    {144, 12}, {148, 13}, {152, 14}, {156, 15}, {160, 16}, {164, 17}, {168, 18}, {172, 19},
    {176, 20}, {180, 22}, {184, 23}, {188, 24}, {192, 25}, {196, 26}, {200, 27}, {204, 28},
};
constexpr int kFlagLevels = 4;

// The archive tasks by position, as archiveItems() lists them.
const int kArchivePositions[] = {209, 211, 213, 220};

const SideItem& reminder(const QString& text)
{
    return *sideItemByText(text);
}

QList<WorkItem> firstOnly(const QList<WorkItem>& items)
{
    return items.mid(0, 1);
}

} // namespace

bool flagOn(const QString& functionList, int position)
{
    return position >= 1 && position <= functionList.size() && functionList.at(position - 1) == QLatin1Char('1');
}

void appendWorkListByFlags(QList<WorkItem>& list, Db& db, const Session& session, const QDate& today)
{
    const QString& flags = session.functionList;
    DistinctItems run;
    for (const RejectedPosition& p : kRejected)
        if (flagOn(flags, p.position))
            run.add(rejectedItems(db, session, *auditKindByIndex(p.kind), kFlagLevels));
    for (const PendingPosition& p : kPending)
        for (int level = 1; level <= kFlagLevels; ++level)
            if (flagOn(flags, p.first + level - 1))
                run.add(pendingItems(db, session, *auditKindByIndex(p.kind), level));
    for (int i = 0; i < 4; ++i)
        if (flagOn(flags, kArchivePositions[i]))
            run.add(archiveItemsOf(db, session, archiveItems()[i]));
    for (const char* text : {"证件有效期到期提醒", "进度款到期提醒", "汇票到期提醒"})
        run.add(reminderItemsOf(db, session, reminder(QString::fromUtf8(text)), today));
    list += run.items();
}

void appendWorkListPerItem(QList<WorkItem>& list, Db& db, const Session& session, const QDate& today)
{
    const QString& flags = session.functionList;
    for (const RejectedPosition& p : kRejected) {
        if (!flagOn(flags, p.position))
            continue;
        const AuditKind& kind = *auditKindByIndex(p.kind);
        for (WorkItem item : rejectedItems(db, session, kind, p.perItemUpTo)) {
            if (!kind.hasSubKey())
                item.remark = session.curUserName;
            list << item;
        }
    }
    for (const PendingPosition& p : kPending)
        for (int level = 1; level <= kFlagLevels; ++level)
            if (flagOn(flags, p.first + level - 1))
                list += firstOnly(pendingItems(db, session, *auditKindByIndex(p.kind), level));
    for (int i = 0; i < 4; ++i)
        if (flagOn(flags, kArchivePositions[i]))
            list += firstOnly(archiveItemsOf(db, session, archiveItems()[i]));
    for (const char* text : {"证件有效期到期提醒", "汇票到期提醒"})
        list += firstOnly(reminderItemsOf(db, session, reminder(QString::fromUtf8(text)), today));
}

} // namespace yq::workcentre
