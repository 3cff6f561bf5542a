#pragma once

#include "documents/audit_engine.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantList>

#include <functional>
#include <optional>

namespace yq {

// One save of a document, new or edited, as the entry windows hand it to
// saveDocument: the kind supplies its rows and postings, the kit numbers,
// locks, checks and audits. Checks and questions run before; nothing here
// asks the user anything.
struct DocumentSave {
    const DocumentKind* kind = nullptr;
    bool isNew = true;
    QString key;                  // new: the number shown (kept when the kind has no prefix)
    std::optional<int> subKey;
    QString site;                 // the site whose audit depth counts
    QDate today;                  // the day a new number is taken for
    QByteArray loadedFingerprint; // edit: the fingerprint taken at load
    // A new document of a numbered kind normally stores the number drawn at
    // save. With keepShownKey the shown key is stored instead, under the same
    // numbering lock: when it is the number drawn at "new" (drawnKey) and a
    // save took it meanwhile, the next free number is stored; a typed number
    // that is already stored is refused with takenMessage.
    bool keepShownKey = false;
    QString drawnKey;
    QString takenMessage;
    // Writes all rows under the final key; `audit` carries the audit columns
    // every row gets (kinds with the audit on their rows).
    std::function<bool(Db&, const QString& key, const AuditStart& audit)> writeRows;
    // Asked when writeRows failed: a refusal of the kind's own found while
    // writing (rows another save has taken meanwhile …); empty: a failure.
    std::function<QString()> writeRefusal;
    // Postings every save makes whatever the audit (stock), read from the
    // stored rows, and their removal before the rows are rewritten.
    std::function<bool(Db&, const DocRef&)> postAtSave;
    std::function<bool(Db&, const DocRef&)> unpostAtSave;
    // A save that puts the document in force (depth 0) makes these postings
    // in place of the kind's onEffective, where the save books otherwise
    // than an approval does; unset: the kind's onEffective.
    std::function<bool(Db&, const DocRef&)> effectiveAtSave;
};

struct DocumentOutcome {
    enum class Status { Saved, NoNumber, Changed, Locked, Failed, Taken };
    Status status = Status::Failed;
    QString key;            // the number stored under
    int depth = 0;          // the audit depth read in the transaction
    QString message;        // what the user is told when not saved
    QByteArray fingerprint; // of the rows as saved, for the next save
    bool ok() const { return status == Status::Saved; }
};

// One transaction: the document's lock (a new document's number first), the
// edit lock and the fingerprint of an edited document checked again, its
// postings removed and its rows deleted, the audit started at the depth the
// site has now, the rows written, the postings made (at depth 0 the
// effective ones too), commit.
DocumentOutcome saveDocument(AuditEngine& engine, const DocumentSave& save);

// Deletes a stored document in one transaction with the same checks: its
// postings, rows, audit row, attachments (under attachmentKey, the key by
// default) and audit-log rows.
DocumentOutcome deleteDocument(AuditEngine& engine, const DocumentKind& kind, const QString& key,
                           std::optional<int> subKey, const QByteArray& loadedFingerprint,
                           const std::function<bool(Db&, const DocRef&)>& unpostAtSave = {},
                           const QString& attachmentKey = {});

// Inserts the rows of one document with one prepared statement: each row's
// values for `columns`, then the line number 1..n when the kind has a line
// column, then the audit start's columns.
bool insertDocumentRows(Db& db, const DocumentKind& kind, const QStringList& columns,
                        const QList<QVariantList>& rows, const AuditStart& audit);

} // namespace yq
