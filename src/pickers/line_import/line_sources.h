#pragma once

#include "documents/line_sink.h"
#include "pickers/line_import/import_codes.h"
#include "session/scopes.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace yq {
class Db;
struct Session;
}

namespace yq::pickers {

// The inputs a listing reads. Texts are taken trimmed; an empty filter
// narrows nothing.
struct ListQuery {
    QString site;          // the document's site (plan headers: empty for every site)
    QString number;        // the source document's number (code 16: the contract)
    QString category;      // first-level category
    QString name;          // material name
    QString keyword;       // name or 规格 contains it ("%" and "_" act as wildcards)
    QString dateFrom;      // plan headers: "yyyy-mm-dd" bounds, inclusive
    QString dateTo;
    QString counterparty;  // invoices: the party (contracts) or supplier (fixed assets) by name
    QString contractKind;  // invoices: "总包合同" (party A) or "分包合同" (party B)
};

// What a listing found: the list rows, cells from column 0 (the running
// number first in numbered lists), null values as empty text and figures
// as plain decimal text.
struct Listing {
    bool ok = false;            // false when a statement failed
    QList<QStringList> rows;
    QString sourceNumber;       // the number the rows were listed from
    QString storedSite;         // plan listings: the plan's site as stored (empty: no line)
    std::optional<PriceFlags> flags;  // plan and contract remainders, when the document has lines
};

// One listing per source kind, each limited to the session's sites by the
// source document's site. Quantities still open are worked out with one
// grouped query per listing, whatever the number of lines:
//  - plan remainder: planned 数量 less 总量 of every stored receipt and direct
//    delivery against the plan (any site, any audit state) with the line's
//    品名 and 规格; listed while above 0;
//  - rental remainder: the same less 总量 of the rental lines against the plan;
//  - contract remainder: 合同数量 less receipts and direct deliveries against
//    the contract.
Listing listBudgetLines(Db& db, const Session& session, const ListQuery& q);
Listing listPlanLines(Db& db, const Session& session, const ListQuery& q);
Listing listPlanRemainder(Db& db, const Session& session, const ListQuery& q);
Listing listRentalRemainder(Db& db, const Session& session, const ListQuery& q);
Listing listContractRemainder(Db& db, const Session& session, const ListQuery& q);
Listing listReceiptLines(Db& db, const Session& session, const ListQuery& q);
Listing listContractItems(Db& db, const Session& session, const ListQuery& q);
Listing listPlanHeaders(Db& db, const Session& session, const ListQuery& q);
Listing listEngContracts(Db& db, const Session& session, const ListQuery& q);
Listing listFixedAssets(Db& db, const Session& session, const ListQuery& q);

Listing listSource(Db& db, const Session& session, SourceKind kind, const ListQuery& q);

// The queries behind the dialog's combo lists (first column, in order):
// the numbers a code offers for the caller's site or supplier, and the
// categories and names of the source document.
SqlClause numberListQuery(const Session& session, NumberList list, const QString& siteOrSupplier);
// Empty sql when the source kind has no such list.
SqlClause categoryListQuery(SourceKind kind, const QString& number);
SqlClause nameListQuery(SourceKind kind, const QString& number, const QString& category);

} // namespace yq::pickers
