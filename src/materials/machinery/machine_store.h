#pragma once

#include "documents/document_store.h"
#include "materials/machinery/machine_note.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace yq {
class Db;
class Prompt;
}

namespace yq::machinery {

// The kit's description of rental machinery notes: "SBZL" numbers, lines
// in 行号 order, the audit on every row, made by 制单人, settled by 结算标志.
const DocumentKind& machineKind();
// The notes' audit rules: the funds-flow row of a paid note at its
// effective moment, removed at a withdrawal; the machinery budget warning
// before every decision.
void registerMachineRules();

// A stored note with its state.
struct StoredMachineNote {
    MachineNote note;
    int state = 0;
    int level = 0;
    int settled = 0;
};
std::optional<StoredMachineNote> LoadMachineNote(Db& db, const QString& number);
// The note's total in fen, summed from its stored lines.
qint64 machineTotalCents(Db& db, const QString& number);

// Before the save's transaction: the machinery budget warning. At depth 0 it
// weighs the change against the stored total (0 for a new note), above 0 the
// whole total. False when the user answered No.
bool confirmMachineBudget(Db& db, Prompt& prompt, const MachineNote& note, bool isNew);

// Inside the kit's save: the note's rows under `number`, the header on
// every line, 行号 1 … n, the audit start's columns.
bool WriteMachineRows(Db& db, const QString& number, const MachineNote& note, const AuditStart& audit);

// One save in one transaction: a new note numbered again under the number
// lock, an edited one locked, checked against its fingerprint, its funds-
// flow row removed and its rows replaced (the audit starts again); at depth 0
// a paid note books its funds-flow row from the stored lines.
DocumentOutcome SaveMachineNote(AuditEngine& engine, const MachineNote& note, bool isNew,
                                const QByteArray& loadedFingerprint, const QDate& today);
// Deletes a stored note with its funds-flow row and attachments.
DocumentOutcome DeleteMachineNote(AuditEngine& engine, const QString& number, const QByteArray& loadedFingerprint);

// The lines of an equipment-rental contract as note lines (品名, 规格, 单位,
// 合同数量 as both quantities, 合同单价).
QList<MachineLine> importRentalContract(Db& db, const QString& contractNo);
// The machine names of saved notes.
QStringList machineNames(Db& db);

// The entry window's list row of a stored note (after the row number):
// header, 结算标志, 状态, 级别, the six audit groups, 合同编号.
QStringList machineListRow(Db& db, const QString& number);

} // namespace yq::machinery
