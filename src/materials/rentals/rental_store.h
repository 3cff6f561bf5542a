#pragma once

#include "documents/document_store.h"
#include "materials/rentals/rental_note.h"
#include "stock/stock_posting.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace yq {
class Db;
class Prompt;
}

namespace yq::rentals {

// Said after the postings' own message when a save or delete failed in them.
inline const QString kStockFailed = QStringLiteral("更新库存失败，请稍后再试！");

// The kit's description of rental notes: "ZL" numbers, the audit on every
// row, made by 制单人, lines in save order (ID).
const DocumentKind& rentalKind();

// Before the save's transaction: every warehouse known and every line's
// stock row present or, with the user's leave, to be created. The lines
// carry the answers into the save; nullopt after the user was told why.
std::optional<QList<StockLine>> prepareRentalSave(Db& db, Prompt& prompt, const RentalNote& note);

// A save or delete and what its postings have to tell the user afterwards.
struct RentalChange {
    DocumentOutcome outcome;
    StockNotes notes;
};

// One transaction: a new note numbered again, an edited one locked, its lock
// and fingerprint checked, its stored lines taken back out of stock and its
// rows replaced; then the rows written with one statement and each stored
// line posted by its 总量 ("租" received, else issued, price 0).
RentalChange SaveRentalNote(AuditEngine& engine, const RentalNote& note, bool isNew, const QByteArray& loadedFingerprint,
                            const QDate& today, const QList<StockLine>& prepared);
// One transaction: the same checks and back-out, then the rows, the
// attachments and the note's "CLZL" audit-log rows removed.
RentalChange DeleteRentalNote(AuditEngine& engine, const QString& key, const QByteArray& loadedFingerprint);

// A stored note read from the database: header from its first row, lines in
// save order. nullopt when it is gone or can't be read.
std::optional<RentalNote> LoadRentalNote(Db& db, const QString& key);

} // namespace yq::rentals
