#pragma once

#include "centres/work_centre/work_items.h"

namespace yq::workcentre {

// Two further ways of building the work list that read the user's rights
// from his rights-flag text (Session::functionList: character n "1" means
// function n) instead of the rights table. Nothing runs them: the work
// centre lists with buildWorkList. Both append to `list`, after what it
// holds; the list's size is then the count.

// One union per run (a document of several lines gives one item): his
// rejected documents (levels 1 to 4), documents waiting at levels 1 to 4,
// archive tasks, then the certificate, payment and bill reminders.
void appendWorkListByFlags(QList<WorkItem>& list, Db& db, const Session& session, const QDate& today);

// Item by item in position order: each rejected document (levels 1 or 2,
// some kinds level 1 only; the remark is the entry number of contract
// parts, else the owner's name), one item per audit level or archive task
// that has work (its first key), then the certificate and bill reminders
// (their first key).
void appendWorkListPerItem(QList<WorkItem>& list, Db& db, const Session& session, const QDate& today);

// Whether position n (1-based) of a rights-flag text is on.
bool flagOn(const QString& functionList, int position);

} // namespace yq::workcentre
