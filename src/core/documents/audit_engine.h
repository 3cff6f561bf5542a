#pragma once

#include "documents/audit_rules.h"
#include "documents/audit_trail.h"
#include "documents/document_kind.h"
#include "session/session.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <optional>

namespace yq {

class Db;
struct Session;

// One document in an audit list or a work list.
struct AuditListRow {
    QString key;
    std::optional<int> subKey;
    QString site;
    QString date; // the kind's date column (decided lists)
};

// A list's search text (matched anywhere in the kind's search columns,
// value bound) and equality filters on the kind's filter columns.
struct AuditListFilter {
    QString search;
    QList<QPair<QString, QVariant>> equals;
};

// Whether the signed-in user may change or delete a stored document.
enum class EditState { Editable, Level1Passed, Settled, Archived, NotMaker, Missing };
QString editRefusal(EditState state); // empty for Editable

// What a save writes into a new audit: the depth read in the transaction
// and, for kinds with the audit on their rows, the columns every row gets.
struct AuditStart {
    int depth = 0;
    QStringList columns; // 状态, 级别, 审核状态 … (inline kinds only)
    QVariantList values;
    bool inForce() const { return depth == 0; }
};

enum class AuditOutcome { Done, AlreadyDecided, Changed, Refused, Failed };
struct AuditResult {
    AuditOutcome outcome = AuditOutcome::Failed;
    QString message;            // what the user is told when not Done
    bool cameIntoForce = false; // a decision put the document in force
    bool ok() const { return outcome == AuditOutcome::Done; }
};

// The audit of documents, the same for every kind: lists of one level,
// decisions, withdrawals, and the checks and writes the save and delete of
// the document kit share. It reads the kind from the value it is given, so
// a test may use a kind over a table of its own. Every change runs in one
// transaction that takes the document's lock first.
class AuditEngine {
public:
    AuditEngine(Db& db, const Session& session);

    // Waiting at level k: levels 1..k−1 passed, k not yet audited, depth ≥ k,
    // within the user's sites (the super-user included).
    QList<AuditListRow> pending(const AuditKind& kind, int level, const AuditListFilter& filter = {});
    // Passed at levels 1..k, latest first; the user's sites, all sites for
    // the super-user. Without a search text at most `limit` documents.
    QList<AuditListRow> decided(const AuditKind& kind, int level, const AuditListFilter& filter = {},
                                int limit = 100);
    // The user's own documents (the kind's owner column) that one of the
    // levels 1..upToLevel rejected, within his sites; depth-0 documents never.
    QList<AuditListRow> rejected(const AuditKind& kind, int upToLevel = 6);

    // The stored audit of one document (depth 0 and empty levels when gone).
    AuditTrailView trail(const AuditKind& kind, const QString& key, std::optional<int> subKey = {});
    // The document's stored state in force (状态 1).
    bool inForce(const AuditKind& kind, const QString& key, std::optional<int> subKey = {});
    // A digest of the document's stored rows and audit row: taken when a
    // window shows or loads the document, compared inside a later change.
    QByteArray fingerprint(const DocumentKind& kind, const QString& key, std::optional<int> subKey = {});
    QByteArray fingerprint(const AuditKind& kind, const QString& key, std::optional<int> subKey = {});

    // Records "通过" or "未通过" at level k. `fields` are columns the kind lets
    // the auditor set with the decision (AuditKind::decisionColumns).
    AuditResult decide(const AuditKind& kind, const QString& key, std::optional<int> subKey, int level,
                       const QString& decision, const QString& opinion, const QString& date,
                       const QByteArray& shownFingerprint, const QList<QPair<QString, QVariant>>& fields = {});
    // Withdraws the approval of level k: levels 1..k back to "未审核".
    AuditResult withdraw(const AuditKind& kind, const QString& key, std::optional<int> subKey, int level,
                         const QString& opinion);

    // --- the save and delete contract ---
    EditState editable(const DocumentKind& kind, const QString& key, std::optional<int> subKey = {});
    // The per-document lock (advisory on the server; the embedded database's
    // write lock serves there). Call inside the transaction, before anything.
    bool lockDocument(const QString& table, const QString& key, std::optional<int> subKey = {});
    // Inside a save: the depth of the kind's function at the site, read in
    // the transaction; a side-table kind gets its audit row here.
    std::optional<AuditStart> startAudit(const AuditKind& kind, const QString& key, const QString& site);
    // Inside a delete: the side audit row, the attachments and the log rows.
    bool removeDocument(const AuditKind& kind, const QString& key, std::optional<int> subKey = {});

    Db& db() const { return m_db; }
    const Session& session() const { return m_session; }

private:
    Db& m_db;
    Session m_session; // a copy: engines outlive no sign-in, and tests pass temporaries
};

// Column names of level k (1..6): "审核状态", "审核状态2" …
QString levelColumn(const QString& stem, int level);

} // namespace yq
