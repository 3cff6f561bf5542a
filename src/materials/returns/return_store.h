#pragma once

#include "materials/issues/issue_check.h"
#include "materials/issues/issue_store.h"

#include <QString>

namespace yq::returns {

inline const QString kReturnTable = QStringLiteral("材料退库表");
inline const QString kReturnPrefix = QStringLiteral("TK");
inline const QString kReturnReport = QStringLiteral("tkdcl.rpt");

// Return notes: "TK" numbers, lines in 行号 order, no audit; in force at
// save, changed and deleted only by their maker (and kolva).
const DocumentKind& returnKind();
// Returns put their lines into stock at save (the average price left as it
// is) and take them out again at edit and delete.
const issues::LineNoteStore& returnStore();
// The issue note's checks and no quantity of 0 or less.
const issues::IssueCheckRules& returnCheckRules();

// One save by the kit's contract (issues::prepareIssueSave has run before).
issues::IssueChange saveReturnNote(AuditEngine& engine, const issues::IssueNote& note, bool isNew,
                                   const QByteArray& loadedFingerprint, const QDate& today);
issues::IssueChange deleteReturnNote(AuditEngine& engine, const QString& key, const QByteArray& loadedFingerprint);
std::optional<issues::IssueNote> loadReturnNote(Db& db, const QString& key);

} // namespace yq::returns
