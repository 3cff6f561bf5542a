#include "documents/document_store.h"

#include "db/db.h"
#include "db/identifiers.h"
#include "db/statement.h"
#include "db/transaction.h"
#include "files/attachments.h"
#include "session/session.h"

namespace yq {

namespace {

DocumentOutcome outcome(DocumentOutcome::Status status, const QString& message)
{
    DocumentOutcome o;
    o.status = status;
    o.message = message;
    return o;
}

DocumentOutcome failed()
{
    return outcome(DocumentOutcome::Status::Failed, doc_msg::kDbFailed);
}

QString keyWhere(const DocumentKind& kind, Args& args, const QString& key, std::optional<int> subKey)
{
    QString sql = QStringLiteral(" where %1 = ?").arg(kind.keyColumn);
    args << key.trimmed();
    if (!kind.subKeyColumn.isEmpty()) {
        sql += QStringLiteral(" and %1 = ?").arg(kind.subKeyColumn);
        args << subKey.value_or(0);
    }
    return sql;
}

// An edited or deleted document: locked, checked again and freed of what it
// posted, inside the caller's transaction. Empty outcome message: go on.
std::optional<DocumentOutcome> takeStoredDocument(AuditEngine& engine, const DocumentKind& kind, const QString& key,
                                              std::optional<int> subKey, const QString& site,
                                              const QByteArray& loadedFingerprint,
                                              const std::function<bool(Db&, const DocRef&)>& unpostAtSave)
{
    Db& db = engine.db();
    if (!engine.lockDocument(kind.table, key, subKey))
        return failed();
    const EditState state = engine.editable(kind, key, subKey);
    if (state == EditState::Missing)
        return outcome(DocumentOutcome::Status::Changed, doc_msg::kChanged);
    if (state != EditState::Editable)
        return outcome(DocumentOutcome::Status::Locked, editRefusal(state));
    if (!loadedFingerprint.isEmpty() && engine.fingerprint(kind, key, subKey) != loadedFingerprint)
        return outcome(DocumentOutcome::Status::Changed, doc_msg::kChanged);
    const DocRef ref{kind.audit, key.trimmed(), subKey, site};
    if (unpostAtSave && !unpostAtSave(db, ref))
        return failed();
    if (kind.audit) {
        const AuditRules& rules = auditRulesFor(*kind.audit);
        if (rules.onWithdrawn && !rules.onWithdrawn(db, ref, engine.inForce(*kind.audit, key, subKey)))
            return failed();
    }
    Args args;
    const QString where = keyWhere(kind, args, key, subKey);
    if (db.exec(QStringLiteral("delete from %1").arg(kind.table) + where, args) < 0)
        return failed();
    return std::nullopt;
}

// Whether a document with the key is stored; nullopt when it can't be read.
std::optional<bool> keyStored(Db& db, const DocumentKind& kind, const QString& key)
{
    const Rows rows =
        db.rows(QStringLiteral("select 1 from %1 where %2 = ?").arg(kind.table, kind.keyColumn), {key.trimmed()});
    if (!rows.ok)
        return std::nullopt;
    return !rows.empty();
}

bool safeKind(const DocumentKind& kind)
{
    return kind.table.isEmpty() ? false : isSafeIdentifier(kind.table) && isSafeIdentifier(kind.keyColumn);
}

} // namespace

DocumentOutcome saveDocument(AuditEngine& engine, const DocumentSave& save)
{
    if (!save.kind || !safeKind(*save.kind) || !save.writeRows)
        return failed();
    const DocumentKind& kind = *save.kind;
    Db& db = engine.db();
    db.keepAlive();
    Transaction tx(db);
    if (!tx.ok())
        return failed();

    QString key = save.key.trimmed();
    if (save.isNew) {
        if (!kind.number.prefix.isEmpty()) {
            const QString drawn = takeDocNo(db, save.today, kind.number);
            if (!save.keepShownKey || key.isEmpty()) {
                key = drawn;
            } else if (const std::optional<bool> taken = keyStored(db, kind, key); !taken) {
                return failed();
            } else if (*taken) {
                if (key != save.drawnKey.trimmed())
                    return outcome(DocumentOutcome::Status::Taken, save.takenMessage);
                key = drawn;
            }
            if (key.isEmpty())
                return outcome(DocumentOutcome::Status::NoNumber, doc_msg::kNoNumber);
        }
        if (key.isEmpty() || !engine.lockDocument(kind.table, key, save.subKey))
            return failed();
    } else if (const auto refused = takeStoredDocument(engine, kind, key, save.subKey, save.site,
                                                       save.loadedFingerprint, save.unpostAtSave)) {
        return *refused;
    }

    AuditStart audit;
    if (kind.audit) {
        const std::optional<AuditStart> started = engine.startAudit(*kind.audit, key, save.site);
        if (!started)
            return failed();
        audit = *started;
    }
    if (!save.writeRows(db, key, audit)) {
        const QString refusal = save.writeRefusal ? save.writeRefusal() : QString();
        return refusal.isEmpty() ? failed() : outcome(DocumentOutcome::Status::Changed, refusal);
    }
    const DocRef ref{kind.audit, key, save.subKey, save.site.trimmed()};
    if (save.postAtSave && !save.postAtSave(db, ref))
        return failed();
    if (kind.audit && audit.inForce()) {
        const AuditRules& rules = auditRulesFor(*kind.audit);
        const auto& effective = save.effectiveAtSave ? save.effectiveAtSave : rules.onEffective;
        if (effective && !effective(db, ref))
            return failed();
    }
    if (!tx.commit())
        return failed();
    DocumentOutcome o = outcome(DocumentOutcome::Status::Saved, {});
    o.key = key;
    o.depth = audit.depth;
    o.fingerprint = engine.fingerprint(kind, key, save.subKey);
    return o;
}

DocumentOutcome deleteDocument(AuditEngine& engine, const DocumentKind& kind, const QString& key,
                           std::optional<int> subKey, const QByteArray& loadedFingerprint,
                           const std::function<bool(Db&, const DocRef&)>& unpostAtSave, const QString& attachmentKey)
{
    if (!safeKind(kind))
        return failed();
    Db& db = engine.db();
    db.keepAlive();
    Transaction tx(db);
    if (!tx.ok())
        return failed();
    QString site;
    if (!kind.siteColumn.isEmpty()) {
        Args args;
        const QString where = keyWhere(kind, args, key, subKey);
        site = db.firstValue(QStringLiteral("select %1 from %2").arg(kind.siteColumn, kind.table) + where, args)
                   .toString();
    }
    if (const auto refused = takeStoredDocument(engine, kind, key, subKey, site, loadedFingerprint, unpostAtSave))
        return *refused;
    if (kind.audit) {
        if (!engine.removeDocument(*kind.audit, key, subKey))
            return failed();
        if (!attachmentKey.isEmpty() && attachmentKey != key && !deleteAttachmentsOf(db, attachmentKey))
            return failed();
    } else if (!deleteAttachmentsOf(db, attachmentKey.isEmpty() ? key : attachmentKey)) {
        return failed();
    }
    if (!tx.commit())
        return failed();
    DocumentOutcome o = outcome(DocumentOutcome::Status::Saved, {});
    o.key = key.trimmed();
    return o;
}

bool insertDocumentRows(Db& db, const DocumentKind& kind, const QStringList& columns,
                        const QList<QVariantList>& rows, const AuditStart& audit)
{
    QStringList cols = columns;
    if (!kind.lineColumn.isEmpty())
        cols << kind.lineColumn;
    cols += audit.columns;
    for (const QString& c : cols)
        if (!isSafeIdentifier(c))
            return false;
    if (!isSafeIdentifier(kind.table))
        return false;
    QStringList marks;
    for (qsizetype i = 0; i < cols.size(); ++i)
        marks << QStringLiteral("?");
    Statement insert(db, QStringLiteral("insert into %1 (%2) values (%3)")
                             .arg(kind.table, cols.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))));
    int line = 0;
    for (const QVariantList& row : rows) {
        if (row.size() != columns.size())
            return false;
        Args args = row;
        if (!kind.lineColumn.isEmpty())
            args << ++line;
        args += audit.values;
        if (insert.exec(args) != 1)
            return false;
    }
    return true;
}

} // namespace yq
