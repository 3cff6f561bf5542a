#pragma once

#include "documents/document_store.h"
#include "materials/transfers/transfer_note.h"
#include "stock/stock_posting.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace yq {
class Db;
class Prompt;
struct Session;
}

namespace yq::transfers {

inline const QString kStockFailed = QStringLiteral("更新库存失败，请稍后再试！");

// The kit's description of transfers: "DB" numbers, lines in 行号 order,
// the audit on every row, the source site deciding depth and scope.
const DocumentKind& transferKind();

// What the user decided before the save's transaction: for each target
// material missing from the target warehouse, that it is to be created.
struct TransferPlan {
    QHash<QString, MissingStockRow> targetRows; // by trimmed 类别, 品名, 规格
};

// Before the save's transaction: the source site and warehouse inside the
// user's scope, both warehouses known, every line in the source warehouse,
// and each line missing from the target warehouse offered for creation. A
// declined creation refuses the save (the source would lose what the target
// never got). False after the user was told why; nothing was written.
bool prepareTransferSave(Db& db, Prompt& prompt, const Session& session, const TransferNote& note,
                         TransferPlan& plan);

struct TransferChange {
    DocumentOutcome outcome;
    StockNotes notes;
};

// One save by the kit's contract (prepareTransferSave has run): a new note
// numbered again under the number lock, an edited one locked, checked
// against its fingerprint, its stock put back and its rows replaced; each
// stored line leaves the source warehouse and enters the target one.
TransferChange saveTransfer(AuditEngine& engine, const TransferNote& note, bool isNew,
                            const QByteArray& loadedFingerprint, const QDate& today, const TransferPlan& plan);
// Deletes a stored note: stock put back on both sides, rows, attachments
// and its "DB" audit-log rows removed, in one transaction.
TransferChange deleteTransfer(AuditEngine& engine, const QString& key, const QByteArray& loadedFingerprint);

// Inside a transaction: the stored lines' postings and their reversal. A
// reversal skips, with a notice, a side whose warehouse or stock row has gone.
bool postTransferStock(Db& db, const QString& key, const TransferPlan& plan, StockNotes& notes);
bool reverseTransferStock(Db& db, const QString& key, StockNotes& notes);

// A stored note: header from its first line, lines in save order.
std::optional<TransferNote> loadTransfer(Db& db, const QString& key);

// The columns of a list row (the transfer query's list row after its
// number): the header, 状态, 级别 and the six audit groups.
QString transferListColumns();
// The list row of one stored note (none when it is gone).
QList<QStringList> transferListRows(Db& db, const QString& key);

} // namespace yq::transfers
