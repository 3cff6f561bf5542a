#pragma once

#include "documents/document_store.h"
#include "materials/issues/issue_note.h"
#include "stock/stock_posting.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace yq {
class Db;
class Prompt;
struct Session;
}

namespace yq::issues {

// Said after the postings' own message when a save or delete failed in them.
inline const QString kStockFailed = QStringLiteral("更新库存失败，请稍后再试！");

// The kit's description of issue notes: "CK" numbers (shared with bank
// deposits), lines in 行号 order, the audit on every row, made by 制单人.
const DocumentKind& issueKind();

// Before the save's transaction: the site and every warehouse inside the
// user's scope, every warehouse known and every line's stock row present.
// False after the user was told why; nothing was written.
bool prepareIssueSave(Db& db, Prompt& prompt, const Session& session, const IssueNote& note);

// Inside the kit's save: the note's rows under `key`, the header on every
// line, 行号 1 … n, the audit start's columns.
bool writeIssueRows(Db& db, const QString& key, const IssueNote& note, const AuditStart& audit);
// Takes the stored lines of a note out of stock (they are read back, so the
// stock always follows what is stored).
bool postIssueStock(Db& db, const QString& key, StockNotes& notes);
// Puts the stored lines of a note back into stock, keeping the average
// price; a line whose stock row has gone since is skipped with a notice.
bool reverseIssueStock(Db& db, const QString& key, StockNotes& notes);

// A save or delete and what its postings have to tell the user afterwards.
struct IssueChange {
    DocumentOutcome outcome;
    StockNotes notes;
};

// One save by the kit's contract (prepareIssueSave has run): a new note
// numbered again under the number lock, an edited one locked, checked
// against its fingerprint, its stock put back and its rows replaced.
IssueChange saveIssueNote(AuditEngine& engine, const IssueNote& note, bool isNew, const QByteArray& loadedFingerprint,
                          const QDate& today);
// Deletes a stored note: stock put back, rows, attachments and its "CK"
// audit-log rows removed, in one transaction.
IssueChange deleteIssueNote(AuditEngine& engine, const QString& key, const QByteArray& loadedFingerprint);

// A stored note: header from its first line, lines in save order.
std::optional<IssueNote> loadIssueNote(Db& db, const QString& key);

// --- the notes whose rows have the issue note's columns (issues, returns) ---

// How a kind of line note moves stock: issues take their lines out at save
// and put them back at edit and delete; returns the other way round. A line
// posted at save needs its stock row; one put back whose row has gone since
// is skipped with a notice.
struct LineNoteStore {
    const DocumentKind& (*kind)();
    StockOp postOp;
    StockOp reverseOp;

    bool post(Db& db, const QString& key, StockNotes& notes) const;
    bool reverse(Db& db, const QString& key, StockNotes& notes) const;
};

const LineNoteStore& issueStore();

bool writeNoteRows(Db& db, const DocumentKind& kind, const QString& key, const IssueNote& note,
                   const AuditStart& audit);
bool postStoredNote(Db& db, const DocumentKind& kind, const QString& key, StockOp op, MissingStockRow ifMissing,
                    StockNotes& notes);
IssueChange saveLineNote(AuditEngine& engine, const LineNoteStore& store, const IssueNote& note, bool isNew,
                         const QByteArray& loadedFingerprint, const QDate& today);
IssueChange deleteLineNote(AuditEngine& engine, const LineNoteStore& store, const QString& key,
                           const QByteArray& loadedFingerprint);
std::optional<IssueNote> loadLineNote(Db& db, const DocumentKind& kind, const QString& key);
QList<QStringList> noteListRows(Db& db, const DocumentKind& kind, const QString& key);

// The list rows of the entry window for one note ("^序号|^出库单号|^工地名称|
// ^领料部门|^出库日期|^领料人|^制单人|^备注|^进度标志" after the number).
QList<QStringList> issueListRows(Db& db, const QString& key);

} // namespace yq::issues
