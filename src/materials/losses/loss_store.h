#pragma once

#include "documents/document_store.h"
#include "seams/prompt.h"
#include "stock/stock_posting.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace yq {
class Db;
}

namespace yq::losses {

inline const QString kLossTable = QStringLiteral("材料报损表");
inline const QString kLossPrefix = QStringLiteral("BS");
inline const QString kStockFailed = QStringLiteral("更新库存失败，请稍后再试！");

// One loss note as the register's boxes hold it (texts as typed).
struct LossNote {
    QString number;    // 编号, TxtBs(0)
    QString date;      // 日期, DTPBS
    QString site;      // 工地名称, CmbBS(0); may be empty
    QString category;  // 类别, CmbBS(1)
    QString name;      // 品名, CmbBS(2)
    QString spec;      // 规格, CmbBS(3)
    QString unit;      // 单位, TxtBs(1)
    QString qty;       // 数量, TxtBs(2)
    QString price;     // 单价, TxtBs(3)
    QString amount;    // 金额, TxtBs(4)
    QString reporter;  // 报损人, CmbBS(4)
    QString remark;    // 备注, TxtBs(5)
    QString warehouse; // 库房名称, CmbBS(5)
};

// The checks before a save: the first box to fix ("TxtBs(n)") and its
// message; nothing when the note may be saved.
struct LossRefusal {
    QString message;
    int box = 0; // TxtBs(box)
};
std::optional<LossRefusal> checkLoss(const LossNote& note);

// The kit's description of loss notes: "BS" numbers, one row, no audit and
// no maker's lock.
const DocumentKind& lossKind();

// Before the transaction: the warehouse and the material's stock row exist
// (a loss never creates stock). False after the user was told why.
bool prepareLossSave(Db& db, Prompt& prompt, const LossNote& note);

struct LossChange {
    DocumentOutcome outcome;
    StockNotes notes;
};

// A new note: numbered under the number lock, written, its quantity and
// amount taken out of stock. A changed note: the stored note given back
// first (average kept, at its stored category and warehouse), then
// rewritten and posted. One transaction each.
LossChange saveLoss(AuditEngine& engine, const LossNote& note, bool isNew, const QByteArray& loadedFingerprint,
                    const QDate& today);
// Deletes a stored note and gives its stock back, recomputing the average.
LossChange deleteLoss(AuditEngine& engine, const QString& key, const QByteArray& loadedFingerprint);

// The list rows of the register ("select * … order by 日期" in the user's
// sites) and of the query: 编号 … 库房名称 as stored.
QString lossListColumns();

} // namespace yq::losses
