#pragma once

#include "documents/document_store.h"
#include "seams/prompt.h"
#include "stock/stock_posting.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace yq {
class Db;
struct Session;
}

namespace yq::stocktaking {

inline const QString kCountTable = QStringLiteral("盘点表");
inline const QString kCountPrefix = QStringLiteral("PD");
inline const QString kStockFailed = QStringLiteral("更新库存失败，请稍后再试！");

// Columns of the count grid (MSH).
enum CountColumn { ColNo, ColName, ColSpec, ColUnit, ColBookQty, ColCounted, CountColumnCount };

struct CountHeader {
    QString number;    // 编号, Txt(0)
    QString date;      // 日期, TxtRq
    QString category;  // 类别, CmbPD(0)
    QString counter;   // 盘点人, CmbPD(1)
    QString maker;     // 制单人, Txt(2)
    QString remark;    // 备注, Txt(1)
    QString warehouse; // 库房名称, CmbPD(2)
};

struct CountLine {
    QString name;
    QString spec;
    QString unit;
    double bookQty = 0; // 原数量
    double counted = 0; // 现数量
};

struct CountNote {
    CountHeader header;
    QList<CountLine> lines;
};

// The grid rows down to the first one whose 品名 is empty; figures by their
// leading number (an empty count is 0).
QList<CountLine> linesOfGrid(const QList<QStringList>& rows);

// The checks before a save; the message and the box to focus ("CmbPD(0)",
// "CmbPD(1)", "TxtRq" or empty). Every line takes part in the duplicate
// check (a second count of one material further down would silently win).
struct CountRefusal {
    QString message;
    QString focus;
};
std::optional<CountRefusal> validateCount(const CountHeader& header, const QList<QStringList>& rows);

// What the user decided before the transaction: counted materials missing
// from the warehouse are created (price 0) or left out.
struct CountPlan {
    QHash<QString, MissingStockRow> missing; // by trimmed 品名, 规格
};

const DocumentKind& countKind();

// Before the transaction: the warehouse known, each missing stock row
// offered for creation. False after the user was told why.
bool prepareCountSave(Db& db, Prompt& prompt, const CountNote& note, CountPlan& plan);

struct CountChange {
    DocumentOutcome outcome;
    StockNotes notes;
};

// One transaction. A new note sets each counted row to its count. A stored
// note (its maker only) keeps the movements since: an unchanged count
// posts nothing, a changed one the difference at the average price, a new
// line sets its count; a removed line leaves its stock as it is.
CountChange saveCount(AuditEngine& engine, const QString& user, const CountNote& note, bool isNew,
                      const QByteArray& loadedFingerprint, const QDate& today, const CountPlan& plan);

// A stored note (lines in the order saved); nullopt when gone.
std::optional<CountNote> loadCount(Db& db, const QString& key);

// Every stock row of a category (and second category) in a warehouse, as
// count lines with the book quantity, ordered by 品名, 规格.
QList<CountLine> stockOfCategory(Db& db, int warehouseNo, const QString& category, const QString& category2);

} // namespace yq::stocktaking
