#pragma once

#include <QString>

namespace yq {
class Db;
struct Session;
}

namespace yq::direct {

// One definition for both windows that print a direct delivery.
inline const QString kDirectReport = QStringLiteral("rkdDczjzc.rpt");

enum class DirectPrintFill { Done, NoLines, Failed };

// Recreates the user's print work table as a copy of 大材直进直出表 and copies
// the stored delivery into it, one row per line with its header, its six
// auditors and opinions (a line without a unit shows "无", as on screen).
DirectPrintFill fillDirectAuditPrint(Db& db, const Session& session, const QString& number);

} // namespace yq::direct
