#pragma once

#include "documents/document_kind.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace yq::receipts {

inline const QString kReceiptTable = QStringLiteral("材料入库表");
inline const QString kReceiptPrefix = QStringLiteral("RK");
inline const QString kPaid = QStringLiteral("已付");
inline const QString kUnpaid = QStringLiteral("未付");
inline const QString kCash = QStringLiteral("现金");

// The kit's description of receipt notes: "RK" numbers, lines in 行号
// order, the audit on every line, made by 制单人.
const DocumentKind& receiptKind();

// The header every line of a note repeats.
struct ReceiptHeader {
    QString number;     // 编号
    QString originalNo; // 原始单号
    QString site;       // 工地名称
    QString date;       // 日期 "yyyy-mm-dd"
    QString supplier;   // 姓名
    QString planNo;     // 计划编号
    QString contractNo; // 合同编号
    QString paidFlag;   // 付款标志 "已付" / "未付"
    QString payMode;    // 付款方式
    QString bank;       // 银行
    QString bankAccount; // 银行帐号
    QString remark;     // 备注
    QString buyer;      // 采购人
    QString maker;      // 制单人
    QString stage;      // 进度标志
    bool returnNote = false;     // 退货标志
    bool offsetWanted = false;   // 冲销标志
    double offset = 0;           // 冲销金额
    bool paidOnDelivery = false; // 现付标志
};

// One line: the grid's 数量 is stored in 总量, its 车数 in 数量 and its 车载量
// in 吨位.
struct ReceiptLine {
    QString category;  // 类别
    QString category2; // 类别2
    QString name;      // 品名
    QString spec;      // 规格
    QString unit;      // 单位
    double qty = 0;    // 总量
    double price = 0;  // 单价
    double amount = 0; // 金额
    QString warehouse; // 库房名称
    double loads = 0;  // 数量 (vehicle loads)
    QString plate;     // 车牌号
    QVariant loadWeight; // 吨位; null when none was given
};

// A stored note as its rows hold it.
struct StoredReceipt {
    ReceiptHeader header;
    QList<ReceiptLine> lines;
    int level = 0;     // 级别 of the first line
    int state = 0;     // 状态 of the first line
    QVariant settled;  // 结算标志 (null: no settlement touched it)
    bool isSettled() const { return !settled.isNull() && settled.toInt() != 0; }
};

} // namespace yq::receipts
