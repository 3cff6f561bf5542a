#pragma once

#include "stock/stock_posting.h"

#include <QDate>
#include <QList>
#include <QSqlRecord>
#include <QString>

#include <optional>

namespace yq {
class Db;
struct Session;
}

namespace yq::lending {

inline const QString kLendTable = QStringLiteral("借用表");
inline const QString kLendPrefix = QStringLiteral("JY");
inline const QString kOverStock = QStringLiteral("出库数量不能大于库存!");
inline const QString kChangedMeanwhile = QStringLiteral("该记录已被他人修改或删除，请刷新后再操作！");
inline const QString kStockFailed = QStringLiteral("更新库存失败，请稍后再试！");
inline const QString kBelowReturned = QStringLiteral("借用数量不能小于已还数量！");
inline const QString kNoNumberLeft = QStringLiteral("今天的借用单编号已用完，无法保存！");
inline const QString kOpen = QStringLiteral("未还");
inline const QString kReturned = QStringLiteral("已还");

// One line of a lending note: one row of 借用表.
struct LendLine {
    QString number;
    QString date; // "yyyy-mm-dd"
    QString name, spec;
    double qty = 0;
    QString borrower;   // 经手人
    QString maker;      // 制单人
    QString flag;       // 归还标志
    QString remark;
    QString site;
    QString department; // 承包商名称
    QString unit, warehouse, category;
};

// The stock row a line draws on: the posting's key.
struct StockKeyOf {
    QString category, name, spec, warehouse;
    bool operator==(const StockKeyOf&) const = default;
};
inline StockKeyOf keyOf(const LendLine& l)
{
    return {l.category.trimmed(), l.name.trimmed(), l.spec.trimmed(), l.warehouse.trimmed()};
}

// What may still be lent of the row: its stock, plus the stored quantity of
// the line being changed (already out), less what other unsaved lines of the
// note take from the same row. nullopt when the warehouse or row is missing.
std::optional<double> lendableQty(Db& db, const StockKeyOf& key, double ownStoredQty = 0, double otherLinesQty = 0);

struct LendOutcome {
    bool ok = false;
    QString message;  // why nothing was stored ("" when the notes tell it)
    int badLine = -1; // index of the line refused
    StockNotes notes;
};

// Saves a note in one transaction. A new note numbers every line ("JY"),
// inserts it as "未还" and issues it at the average price; a listed note
// rewrites each line by its number, keeping its flag and returned quantity,
// and corrects the stock by the change from the stored quantity. A line that
// would take the stock below zero refuses the whole save. On success the new
// numbers stand in the lines and the user's work table holds the saved lines.
LendOutcome saveLendNote(Db& db, const Session& session, const QDate& today, QList<LendLine>& lines, bool newNote);

// Deletes a stored line, giving back to stock what is still out.
LendOutcome deleteLendLine(Db& db, const QString& number);

// A return of part or all of a line's open quantity.
struct ReturnInput {
    QString number;
    double qty = 0;
    QString flag;       // the flag the user left; "已还" once nothing is open
    QString returner;   // 归还人
    QString returnDate; // "yyyy-mm-dd"
    QString remark;
    QString maker;
    QString date;       // lending date as edited
};
inline const QString kReturnZero = QStringLiteral("归还数量必须大于0！");
inline const QString kReturnOverOpen = QStringLiteral("归还数量不能大于未还数量！");
LendOutcome returnLoan(Db& db, const Session& session, const ReturnInput& input);

// The rows of 借用表 with these columns, for lists.
inline const QString kLendColumns = QStringLiteral("编号, 日期, 品名, 规格, 数量, 经手人, 制单人, 归还标志, 备注, 工地名称,"
                                                   " 承包商名称, 单位, 库房名称, 类别, 已还数量, 归还人, 归还日期");
struct LoanRow {
    LendLine line;
    double returned = 0;
    QString returner, returnDate;
    double open() const;
};
// The open lines ("未还") of the user's sites, oldest first.
QList<LoanRow> openLoans(Db& db, const Session& session);
LoanRow loanOf(const QSqlRecord& record);

// Fills the user's work table with the stored lines of these numbers.
bool fillLendPrint(Db& db, const Session& session, const QStringList& numbers);

} // namespace yq::lending
