#pragma once

#include <QString>

namespace yq {
class Db;
struct Session;
} // namespace yq

namespace yq::direct {

inline const QString kDirectReport = QStringLiteral("rkdDczjzc.rpt");

// Recreates the user's print work table as a copy of 大材直进直出表 and fills
// it with the document's stored lines (编号 … 制单人, 冲销标志, 冲销金额,
// 现付标志), in their saved order. False when a statement failed or the
// document has no lines.
bool fillDirectPrint(Db& db, const Session& session, const QString& number);

} // namespace yq::direct
