#pragma once

#include "documents/audit_trail.h"
#include "materials/issues/issue_note.h"

namespace yq {
class Db;
struct Session;
}

namespace yq::issues {

enum class IssuePrintFill { Done, NoLines, Failed };

// Recreates the user's print work table from 材料出库表 and writes one row per
// line of the stored note: the header on every row, the date as stored and
// the auditors and opinions of the trail (none for a note just saved). The
// audit window prints without the remark.
IssuePrintFill fillIssuePrint(Db& db, const Session& session, const IssueNote& note, const AuditTrailView& trail,
                              bool withRemark = true);

// The same for any note with the issue note's columns, the work table made
// from `table` (a fixed kind's table); without a trail (unaudited kinds) no
// auditor columns are written.
IssuePrintFill fillNotePrint(Db& db, const Session& session, const QString& table, const IssueNote& note,
                             const AuditTrailView* trail, bool withRemark = true);

} // namespace yq::issues
