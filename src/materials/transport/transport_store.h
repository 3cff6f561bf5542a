#pragma once

#include "documents/document_store.h"
#include "materials/transport/transport_job.h"

#include <QByteArray>
#include <QDate>
#include <QStringList>

#include <optional>

namespace yq {
class Db;
class Prompt;
}

namespace yq::transport {

// The kit's description of transport jobs: "YL" numbers, one row each, the
// audit on the row, made by 制单人, settled (and so locked) by 结算标志.
const DocumentKind& transportKind();
// The jobs' audit rules: the funds-flow row of a paid job at its effective
// moment, removed at a withdrawal; the "其它费" budget warning before every
// decision.
void registerTransportRules();

struct StoredTransportJob {
    TransportJob job;
    int state = 0;
    int level = 0;
    int settled = 0;
};
std::optional<StoredTransportJob> LoadTransportRecord(Db& db, const QString& number);
// The stored amount in fen.
qint64 transportAmountCents(Db& db, const QString& number);

// Before the save's transaction: the "其它费" budget warning; at depth 0 the
// change against the stored amount (0 for a new job), above 0 the whole
// amount. False when the user answered No.
bool confirmTransportBudget(Db& db, Prompt& prompt, const TransportJob& job, bool isNew);

// Inside the kit's save: the job's row under `number`.
bool WriteTransportRow(Db& db, const QString& number, const TransportJob& job, const AuditStart& audit);

// One save in one transaction (numbered, locked, checked, old funds-flow row
// removed, row replaced, audit restarted; a paid job in force books its row).
DocumentOutcome SaveYlRecord(AuditEngine& engine, const TransportJob& job, bool isNew,
                             const QByteArray& loadedFingerprint, const QDate& today);
// Deletes a job with its funds-flow and attachment rows.
DocumentOutcome DeleteYlRecord(AuditEngine& engine, const QString& number, const QByteArray& loadedFingerprint);

// The entry window's list row of a stored job (after the row number).
QStringList transportListRow(Db& db, const QString& number);

} // namespace yq::transport
