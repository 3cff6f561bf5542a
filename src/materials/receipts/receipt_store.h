#pragma once

#include "documents/document_store.h"
#include "materials/receipts/receipt_note.h"
#include "stock/stock_posting.h"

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

namespace yq::receipts {

inline const QString kNoReceiptNumber = QStringLiteral("今天的入库单编号已经用完，入库单没有保存！");
inline const QString kStockFailed = QStringLiteral("更新库存失败，请稍后再试！");
inline const QString kOffsetTooLarge = QStringLiteral("本次冲销金额大于最大可冲销的金额，请检查！");
inline const QString kNoSuchNote = QStringLiteral("对不起，没有您要查询的结果！");

// The receipts' audit rules: the funds-flow row at the last approval (and its
// removal at a withdrawal, an edit or a delete); a note is settled by its
// own 结算标志.
void registerReceiptRules();

// The stored note, lines in save order; nullopt when it has no lines or
// could not be read.
std::optional<StoredReceipt> LoadReceipt(Db& db, const QString& number);

// Writes the note's lines (inside the kit's save) by one prepared statement:
// the header on every line, 行号 1 … n, 状态 and 级别, and at a depth above 0
// the six levels "未审核".
bool WriteReceiptRows(Db& db, const QString& number, const ReceiptHeader& header, const QList<ReceiptLine>& lines,
                      const AuditStart& audit);

// The stock lines a note posts when saved (Receive, average recomputed).
QList<StockLine> receiptStockLines(const QList<ReceiptLine>& lines);

// The most a buyer's note may write off against his loans at the site: his
// open loan (the view YgQk, this note's own write-off in force added back)
// less the write-offs of his other notes not yet in force. In fen.
qint64 largestOffsetCents(Db& db, const QString& site, const QString& buyer, const QString& number);

// The funds-flow summary of a note ("一号工地：张三从某某建材采购材料(现金1200元 其中冲销200元)")
// as the audit books it; the save's own form differs (":" for a new note,
// "：" for an edited one, " 从", no closing "元").
QString auditFlowMemo(const ReceiptHeader& h, qint64 totalCents);
QString saveFlowMemo(const ReceiptHeader& h, qint64 totalCents, bool isNew);

// Replaces the note's funds-flow rows by one (unless it is unpaid), amounts
// from its stored rows: 贷方金额 = Σ金额 − 冲销金额.
bool bookReceiptFlow(Db& db, const QString& number, bool auditMemo, bool isNew);

// One save as the window hands it over: the lines to save (those above the
// first empty 类别), the edited note's fingerprint.
struct ReceiptSave {
    ReceiptHeader header;
    QList<ReceiptLine> lines;
    bool isNew = true;
    QDate today;
    QByteArray loadedFingerprint;
    // What the postings do with missing stock rows, decided before the
    // transaction (prepareReceiptSave); one per line.
    QList<MissingStockRow> ifMissing;
};

struct ReceiptSaveResult {
    DocumentOutcome outcome;
    StockNotes stock;            // shown after the transaction
    QStringList budgetMessages;  // flow 3: lines over their remainder, shown after the commit
    QString message;             // why the note was not saved
    bool ok() const { return outcome.ok(); }
};

// Before the transaction: the site and warehouses within the user's scope,
// the warehouses known, and a question for each missing stock row (created
// only with the right to add materials). False: the user has been told why.
bool prepareReceiptSave(Db& db, const Session& session, Prompt& prompt, ReceiptSave& save);

// The whole save in one transaction: the note's lock and edit lock, its old
// stock and funds-flow rows taken out, the lines written, stock posted, the
// budget gate of the site's control flow and the loan offset checked again,
// at depth 0 the funds-flow row of a paid note.
ReceiptSaveResult saveReceipt(AuditEngine& engine, const ReceiptSave& save);

// The delete in one transaction: lock, stock reversal (rows gone are noted),
// lines, funds-flow rows, "RK" log rows and attachments.
struct ReceiptDeleteResult {
    DocumentOutcome outcome;
    StockNotes stock;
    bool ok() const { return outcome.ok(); }
};
ReceiptDeleteResult deleteReceipt(AuditEngine& engine, const QString& number, const QByteArray& loadedFingerprint);

// The list rows of the window (the 20 columns of the note list after the
// row number), one per note.
QStringList receiptListRow(const StoredReceipt& note);

} // namespace yq::receipts
