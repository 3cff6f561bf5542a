#pragma once

#include "documents/document_kind.h"
#include "materials/receipts/receipt_note.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace yq::direct {

inline const QString kDirectTable = QStringLiteral("大材直进直出表");
inline const QString kDirectPrefix = QStringLiteral("ZJK");

// The kit's description of direct deliveries: "ZJK" numbers, lines in 行号
// order, the audit on every line, made by 制单人.
const DocumentKind& directKind();

// A direct delivery's header is a receipt note's plus where the material
// went: the receiving department (施工单位) and the person who took it (领料人).
struct DirectHeader : receipts::ReceiptHeader {
    QString department; // 施工单位
    QString collector;  // 领料人
};

// Lines are stored as a receipt note's are: the grid's 数量 in 总量, its 车数
// in 数量, its 车载量 in 吨位.
using DirectLine = receipts::ReceiptLine;

// A stored document as its rows hold it.
struct StoredDirect {
    DirectHeader header;
    QList<DirectLine> lines;
    int level = 0;    // 级别
    int state = 0;    // 状态
    bool settled = false; // 结算标志 of any line
};

} // namespace yq::direct
