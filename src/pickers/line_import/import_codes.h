#pragma once

#include <QList>
#include <QString>

#include <utility>

namespace yq::pickers {

// What the line import dialog lists (one listing function each, see
// line_sources.h).
enum class SourceKind {
    BudgetLines,        // lines of a material budget
    PlanLines,          // lines of a purchase plan, full quantities
    PlanRemainder,      // plan lines less what receipts and direct deliveries took
    RentalRemainder,    // plan lines less what rental notes took
    ContractRemainder,  // supply-contract lines less what receipts and direct deliveries took
    ReceiptLines,       // lines of a receipt note
    ContractItems,      // work items of an engineering contract
    PlanHeaders,        // one row per plan, by site and plan date
    EngContracts,       // main contracts or subcontracts of a counterparty at a site
    FixedAssets,        // fixed-asset purchases from a supplier at a site
};

// How the dialog's controls are preset for a code.
enum class Preset {
    Budget,        // number picker, category and name combos
    Fuzzy,         // number picker, category combo, keyword box in place of the name combo
    Remainder,     // caller's site (or supplier) locked, keyword box; number list from the caller
    PlanHeader,    // site (optional) and the plan-date range
    Invoice,       // no inputs: the list is made at opening
    ContractLine,  // no inputs: the list is made at opening
};

// What the number combo offers before the user types or picks.
enum class NumberList {
    None,
    ApprovedPlans,          // the site's plans in force
    ApprovedRentalPlans,    // the site's rental plans in force
    SupplierContracts,      // the supplier's contracts in force
    SupplierOpenContracts,  // the supplier's contracts in force and not settled
};

// What a double-click hands back.
enum class Handback {
    Lines,          // the line into the caller's grid
    ReplaceNumber,  // the document's number, then the dialog closes
    AppendNumber,   // the document's number added to the caller's list; the dialog stays
};

// Which inputs narrow the listing.
enum ListFilter {
    ByCategory = 1,
    ByName = 2,
    ByKeyword = 4,  // name or 规格 contains the text
    ByDates = 8,
};

// A list layout: header format string and column widths in twips from
// column 0. A numbered list shows the running number in column 0.
struct ListLayout {
    QString format;
    QList<int> widths;
    bool numbered = true;
};

// One import code: what its caller presets, what the dialog lists and where
// a chosen line or number goes.
struct ImportCode {
    int code = 0;
    QString caption;                 // empty: the dialog keeps "导入窗口"
    SourceKind source = SourceKind::BudgetLines;
    Preset preset = Preset::Budget;
    bool needsSite = false;          // the caller refuses to open with an empty site
    bool siteHoldsSupplier = false;  // the first combo holds the note's supplier
    int pickMode = 0;                // generic picker mode of the number button; 0: no button
    NumberList numberList = NumberList::None;
    int filters = 0;                 // ListFilter bits
    ListLayout list;
    QList<std::pair<int, int>> columnMap;  // list column → target grid column
    bool targetNumbersRows = true;   // the target grid numbers its rows in column 0
    bool setsSourceNumber = false;   // the caller's plan or contract box takes the number
    Handback handback = Handback::Lines;
    int numberColumn = 1;            // list column holding the number handed back
};

// The twenty codes, 1 to 20 in order.
const QList<ImportCode>& importCodes();
// The code's row; nullptr for a number outside 1 to 20.
const ImportCode* importCode(int code);

// The invoice windows' related-document button: the code for the document
// type ("总包合同", "分包合同", "固定资产"; 4 to 6 in the invoice window, 7 to
// 9 in the invoice query), 0 for any other type.
int invoiceImportCode(const QString& documentType, bool queryWindow);

} // namespace yq::pickers
