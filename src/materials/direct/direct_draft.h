#pragma once

#include "materials/direct/direct_note.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace yq {
class Db;
}

namespace yq::direct {

// Columns of the line grid MSH.
enum LineCol {
    ColNo = 0,
    ColWarehouse = 1,
    ColCategory = 2,
    ColCategory2 = 3,
    ColName = 4,
    ColSpec = 5,
    ColUnit = 6,
    ColQty = 7,
    ColPrice = 8,
    ColAmount = 9,
    ColLoads = 10,
    ColPlate = 11,
    ColLoadWeight = 12,
    LineColCount = 13,
};

// The header fields a failed check puts the focus on.
enum class DraftField { None, Site, Supplier, PaidFlag, PayMode, Buyer, Date, Department, Collector, Offset, Remark };

// The document as the window holds it, without widgets: header texts as
// typed and the grid's rows (LineColCount cells each, column 0 the row number).
struct DirectDraft {
    QString number, date, remark, maker, originalNo, offset;      // Txt(0), (1), (3), (4), (5), (6)
    QString site, supplier, paidFlag, buyer, department, collector, stage, contractNo; // Cmb(0) … Cmb(7)
    QString planNo, payMode, bank, bankAccount;                     // CmbJH, CmbFkFs, TxtBank, TxtBankNo
    bool paidOnDelivery = false; // CkXfbz
    bool offsetWanted = false;   // Ck
    bool returnNote = false;     // Opt
    QList<QStringList> rows;

    // The rows saved: those above the first row whose warehouse cell holds no text.
    int savedRowCount() const;
    QList<DirectLine> savedLines() const;
    // The amount total of the saved lines, in fen.
    qint64 totalCents() const;
    // The header to store: the date in its stored form; an unpaid document
    // writes nothing off.
    DirectHeader header() const;
};

struct DirectCheck {
    bool ok = true;
    QString message;
    DraftField focus = DraftField::None;
    bool info = false;          // shown with the information icon
    QStringList budgetMessages; // flow 3: lines over their remainder (warnings)
};

// The checks before a save in their order, stopping at the first failure.
// controlFlow: the 材料控制流程 of the document's site (3 warns, 4 refuses).
DirectCheck checkDirectDoc(Db& db, const DirectDraft& draft, int controlFlow);

// --- the cell edits of the grid (as a receipt note's lines): 数量 of a
// return is held negative and 金额 = 单价 × 数量; a typed 金额 gives 单价 as
// "0.0000". A non-empty answer is a message for the user. ---
QString editLineCell(QStringList& row, int col, const QString& typed, bool returnDoc);
// A picked 规格 sets unit and price; a filled 数量 gets its amount again.
void fillSpec(QStringList& row, const QString& unit, const QString& price);

} // namespace yq::direct
