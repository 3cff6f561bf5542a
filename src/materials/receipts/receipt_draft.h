#pragma once

#include "materials/receipts/receipt_note.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace yq {
class Db;
}

namespace yq::receipts {

// Columns of the line grid MSH.
enum LineCol {
    ColNo = 0,
    ColCategory = 1,
    ColCategory2 = 2,
    ColName = 3,
    ColSpec = 4,
    ColUnit = 5,
    ColQty = 6,
    ColPrice = 7,
    ColAmount = 8,
    ColWarehouse = 9,
    ColLoads = 10,
    ColPlate = 11,
    ColLoadWeight = 12,
    LineColCount = 13,
};

// The header fields a failed check puts the focus on.
enum class DraftField { None, Site, Supplier, PaidFlag, PayMode, Buyer, Date, Offset, Remark };

// The note as the window holds it, without widgets: header texts as typed
// and the grid's rows (each LineColCount cells, column 0 the row number).
struct ReceiptDraft {
    QString number, date, remark, maker, originalNo, offset; // Txt(0), (1), (3), (4), (5), (6)
    QString site, supplier, paidFlag, buyer, contractNo, stage; // Cmb(0) … Cmb(5)
    QString planNo, payMode, bank, bankAccount; // CmbJH, CmbFkFs, TxtBank, TxtBankNo
    bool paidOnDelivery = false; // CkXfbz
    bool offsetWanted = false;   // Ck
    bool returnNote = false;     // opt
    QList<QStringList> rows;

    // The rows saved: those above the first row without 类别.
    int savedRowCount() const;
    QList<ReceiptLine> savedLines() const;
    // The amount total of the saved lines, in fen.
    qint64 totalCents() const;
    // The header to store; the date in its stored form.
    ReceiptHeader header() const;
};

struct DraftFailure {
    QString message;
    DraftField focus = DraftField::None;
    bool info = false; // shown with the information icon
};

struct DraftValidation {
    bool ok = true;
    DraftFailure failure;
    // Flow 3: the lines over their budget remainder (shown, not refused).
    QStringList budgetMessages;
};

// The checks before a save in their order, stopping at the first failure.
// newNote: the note was started with "添加" (its lines are held against the
// budget of flow 3 or 4); controlFlow: the site's 材料控制流程.
DraftValidation ValidateInboundSlip(Db& db, const ReceiptDraft& draft, bool newNote, int controlFlow);

// The largest offset the note may write off (fen), see largestOffsetCents.
qint64 largestOffset(Db& db, const ReceiptDraft& draft);

// --- line derivations: the cell edits of the grid; a non-empty answer is a
// message for the user (the typed text stays in the cell) ---
// 数量: a return note holds −|x|; 金额 = 单价 × 数量 when 单价 is filled.
void editQuantity(QStringList& row, const QString& typed, bool returnNote);
// 单价: 金额 = 单价 × 数量 when both are not 0.
void editPrice(QStringList& row, const QString& typed);
// 金额: 单价 = 金额 ÷ 数量 ("0.0000").
QString editAmount(QStringList& row, const QString& typed);
// A picked 规格 sets unit and price; a filled 数量 gets its amount again.
void setSpecFill(QStringList& row, const QString& unit, const QString& price);

// Whether a typed figure is a whole number text ("12", "-3.5").
bool isNumberText(const QString& text);

} // namespace yq::receipts
