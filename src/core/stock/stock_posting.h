#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace yq {

class Db;
class Prompt;

// Said when a material missing from a warehouse may not be, or was not, created there.
inline const QString kCreateStockRowFailed =
    QStringLiteral("在物资库中新建该种物资失败！，请手工在原材料参数设置中设置后再操作！");

// How a document line moves the stock row of its material and warehouse.
enum class StockOp : int {
    Receive = 1,         // 数量 and 金额 up; average recomputed when asked
    ModifyReceipt = 2,   // 数量 − previous + new; 金额 unchanged
    Issue = 3,           // 数量 and 金额 down; average recomputed
    ModifyIssue = 4,     // 数量 + previous − new, valued at the average price
    SetCounted = 5,      // 数量 = counted quantity, valued at the average price
    IssueAtAverage = 6,  // 数量 down, 金额 down by quantity × average price
    ReturnAtAverage = 7, // 数量 up, 金额 up by quantity × average price
    // No posting: only a missing row is created (the user agreed), holding
    // the line's price as its average and no quantity (direct deliveries).
    CatalogueOnly = 8,
};

// Which stock rows a posting addresses: PostStock keys rows by 类别, 品名,
// 规格 and warehouse; PostStockLb2 by 类别2 as well (an empty 类别2 matches a
// stored null or empty one). 单位 is never part of the key.
enum class StockKey { Plain, WithLb2 };

// What a posting does when the line's stock row does not exist; decided by
// PrepareStockLines before the save's transaction.
enum class MissingStockRow {
    Refuse, // the posting fails (the user could not create the row)
    Create, // the user agreed: create the row with the line's own figures
    Skip,   // the user declined: post nothing for this line
    // Putting back what a stored document took out, when the row has gone
    // since: post nothing for this line and tell the user after the
    // transaction ("材料库中没有…该种物资请核实！").
    Notice,
};

struct StockLine {
    StockOp op = StockOp::Receive;
    QString category;    // 类别
    QString subCategory; // 类别2
    QString name;        // 品名
    QString spec;        // 规格
    QString unit;        // 单位, written to a created row only
    QString warehouse;   // 名称 of the warehouse in 库房信息表 (blanks around it ignored)
    double quantity = 0;     // for SetCounted the counted quantity
    double previousQty = 0;  // the line's quantity before an edit (ModifyReceipt, ModifyIssue)
    double unitPrice = 0;    // average price of a created row
    double amount = 0;       // the line's amount (Receive, Issue, created row)
    bool recomputeAverage = false; // Receive: recompute 单位平均价格
    MissingStockRow ifMissing = MissingStockRow::Refuse;
};

// What the postings of one save have to tell the user. Gathered while the
// transaction is open and shown after it ended.
struct StockNotes {
    QStringList warnings; // negative stock, rows created
    QString error;        // why a posting failed

    // After the transaction: the error when it was rolled back, the warnings
    // when it committed (a rolled-back save created nothing).
    void show(Prompt& prompt, bool committed) const;
};

// Before the save's transaction opens. Finds lines whose warehouse or stock
// row is missing. A missing row is offered for creation (one question per
// row) when allowCreate is true, and the answer is stored in the lines'
// ifMissing; otherwise the user is told the material is missing. False when
// the save cannot go on (unknown warehouse, or a missing row that may not be
// created); the user has been told why.
bool PrepareStockLines(Db& db, Prompt& prompt, StockKey key, QList<StockLine>& lines, bool allowCreate);

// Inside the caller's transaction (a call outside one runs in its own): posts
// one line to its stock row, which stays locked until the transaction ends,
// so two copies posting to one row lose nothing. False when it failed: the
// caller rolls back and shows notes after. Unknown operation codes post
// nothing and succeed. A line that creates its row takes the creation keys:
// a save of several lines uses postStockLines, which takes them first.
bool PostStock(Db& db, const StockLine& line, StockNotes& notes);
bool PostStockLb2(Db& db, const StockLine& line, StockNotes& notes);

// Posts the lines of one save: first it creates the missing rows the user
// agreed to (taking the table-wide creation keys before any row lock), then
// posts the other lines in key order. Every save so takes its locks in one
// global order, and two saves never wait for each other; lines on the same
// row keep their order. Stops at the first failure.
bool postStockLines(Db& db, StockKey key, const QList<StockLine>& lines, StockNotes& notes);

} // namespace yq
