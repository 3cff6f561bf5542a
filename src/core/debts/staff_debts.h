#pragma once

#include "db/db.h"

#include <QString>

namespace yq {

// What a person still owes at a site from the ledgers in force: loans lent −
// repayments received + fines taken from wages − loan repayments deducted in
// wage payments − debts taken over by wage settlements. The person's name is
// trimmed, the site's used as given. 0 on any failure.
double GetStaffDeductions(Db& db, const QString& site, const QString& person);

// Loan and repayment totals of a loan-balance query.
struct LoanTotals {
    double lent = 0;   // JkjeHj
    double repaid = 0; // HkjeHj
};

// Runs the caller's query, whose first row carries JkjeHj and HkjeHj (any
// case); nulls and no row give 0, a failed query gives 0 for both.
LoanTotals GetLoanTotals(Db& db, const QString& sql, const Args& args);

// The usual query: a person's loans ("借款") at a site from the view YgQk,
// site and name trimmed. The open loan is lent − repaid.
LoanTotals GetPersonLoanTotals(Db& db, const QString& site, const QString& person);

// The most a buyer's purchase document (a receipt note of 材料入库表 or a
// direct delivery of 大材直进直出表, `table`) may write off against his loans
// at the site, in fen: his open loan from YgQk, the document's own write-off
// added back where it is in force, less the write-offs of his documents of
// both kinds not yet in force, this one excluded by number. Callers that
// store the write-off hold the lock purchaseOffsetLock first.
qint64 purchaseOffsetLeftCents(Db& db, const QString& table, const QString& site, const QString& buyer,
                               const QString& number);
QString purchaseOffsetLock(const QString& site, const QString& buyer);

} // namespace yq
