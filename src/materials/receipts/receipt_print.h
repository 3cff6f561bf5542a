#pragma once

#include "documents/audit_trail.h"
#include "materials/receipts/receipt_note.h"

#include <QString>

namespace yq {
class Db;
struct Session;
}

namespace yq::receipts {

// One definition serves both template names ("rkdBig" for audited notes,
// "rkdbig" for notes in force at save); names are looked up ignoring case.
inline const QString kAuditedReceiptReport = QStringLiteral("rkdBig.rpt");
inline const QString kReceiptReport = QStringLiteral("rkdbig.rpt");
inline const QString kNoPrintData = QStringLiteral("没有查询的数据系统无法打印！");
inline const QString kPrintFailed = QStringLiteral("打印数据出错！");

// The template of a note by its depth (级别).
QString receiptTemplate(int level);

// What a print fills in: the entry window's paper carries the vehicle
// columns and the audit dates too; the audit window's paper only the
// header, the goods, the auditors and their opinions.
enum class ReceiptPrintFill { Entry, Audit };

// Recreates the user's print work table as a copy of 材料入库表 and writes
// one row per line of the stored note: its header, lines, and the auditor,
// opinion (and, for the entry window, date) of all six levels. False when a
// statement failed.
bool FillReceiptPrint(Db& db, const Session& session, const StoredReceipt& note, const AuditTrailView& trail,
                      ReceiptPrintFill fill = ReceiptPrintFill::Entry);

} // namespace yq::receipts
