#pragma once

#include "documents/document_store.h"
#include "materials/direct/direct_note.h"
#include "stock/stock_posting.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace yq {
class Db;
class Prompt;
} // namespace yq

namespace yq::direct {

inline const QString kOffsetTooLarge = QStringLiteral("本次冲销金额大于最大可冲销的金额，请检查！");
inline const QString kUnknownWarehouse = QStringLiteral("：该库房不存在，请检查！");

// The stored document, lines in save order; nullopt when it has no lines or
// could not be read.
std::optional<StoredDirect> loadDirectDoc(Db& db, const QString& number);

// Writes the lines (inside the kit's save) by one prepared statement: the
// header on every line, 行号 1 … n, 状态 and 级别, and at a depth above 0 the
// six levels "未审核".
bool writeDirectRows(Db& db, const QString& number, const DirectHeader& header, const QList<DirectLine>& lines,
                     const AuditStart& audit);

// One save as the window hands it over.
struct DirectSave {
    DirectHeader header;
    QList<DirectLine> lines;
    bool isNew = true;
    QDate today;
    QByteArray loadedFingerprint;
    // Per line, what to do when its warehouse has no catalogue row for the
    // material (decided before the transaction by prepareDirectSave).
    QList<MissingStockRow> ifMissing;
};

struct DirectSaveResult {
    DocumentOutcome outcome;
    QStringList budgetMessages; // flow 3: lines over their remainder, shown after the commit
    QString message;            // why the document was not saved
    bool ok() const { return outcome.ok(); }
    // Depth 0 offers to print; a document waiting for its audit is printed after it.
    bool mayPrint() const { return ok() && outcome.depth == 0; }
};

// Before the transaction: every warehouse known, and one question per
// material missing from its warehouse's catalogue. False: the user has been
// told why.
bool prepareDirectSave(Db& db, Prompt& prompt, DirectSave& save);

// The whole save in one transaction: the document's lock, maker, settlement
// and level 1 checked again (the kit, and the settlement flag here), its old
// lines and funds-flow rows taken out, the lines written, the accepted
// catalogue rows created, the budget gate of the site's control flow 4 and
// the loan write-off checked again under the buyer's lock, at depth 0 the
// funds-flow row of a paid document. Stock never moves.
DirectSaveResult saveDirectDoc(AuditEngine& engine, const DirectSave& save);

// The delete in one transaction with the same checks: lines, funds-flow
// rows, attachments and "DC" log rows.
DocumentOutcome deleteDirectDoc(AuditEngine& engine, const QString& number, const QByteArray& loadedFingerprint);

// The 21 cells of the document list after the row number, 编号 … 现付标志.
QStringList directListRow(const StoredDirect& doc);

} // namespace yq::direct
