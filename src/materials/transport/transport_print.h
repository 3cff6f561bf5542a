#pragma once

#include <QString>

namespace yq {
class Db;
struct Session;
}

namespace yq::transport {

inline const QString kTransportReport = QStringLiteral("YLDj.rpt");
// The audit window always prints on continuous paper.
inline const QString kTransportAuditReport = QStringLiteral("针式打印机单据模板\\YLDj.rpt");

// The user's work table made anew from 运力明细表 and filled with the stored
// job; false when it is gone or the table could not be written.
bool FillYlPrint(Db& db, const Session& session, const QString& number);

} // namespace yq::transport
