#pragma once

#include <QString>

namespace yq {
class Db;
struct Session;
}

namespace yq::machinery {

// Both machinery windows print on continuous paper, without a choice.
inline const QString kMachineReport = QStringLiteral("针式打印机单据模板\\zlsb(zs).rpt");

// The user's work table made anew from 设备租赁表 and filled with the
// stored lines of one note, in their order; false when it has none or the
// table could not be written.
bool FillMachinePrint(Db& db, const Session& session, const QString& number);

} // namespace yq::machinery
