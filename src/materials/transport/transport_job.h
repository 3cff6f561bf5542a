#pragma once

#include <QString>

namespace yq::transport {

inline const QString kTransportTable = QStringLiteral("运力明细表");
inline const QString kTransportPrefix = QStringLiteral("YL");
inline const QString kPaid = QStringLiteral("已付");
inline const QString kUnpaid = QStringLiteral("未付");
inline const QString kCash = QStringLiteral("现金");
inline const QString kIncomplete = QStringLiteral("请把信息填完整");
inline const QString kNotNumber = QStringLiteral("必须为数字");

// One freight job as the entry window holds it; figures as typed.
struct TransportJob {
    QString number;
    QString date;
    QString carrier; // 姓名
    QString origin;
    QString destination;
    QString qty;
    QString vehicle; // 运力工具
    QString remark;
    QString site;
    QString price;
    QString amount;
    QString paidFlag; // "已付" or "未付"
    QString unit;
    QString payMode;
    QString bank;
    QString bankAccount;
    QString handler;
    QString maker;

    bool paid() const { return paidFlag.trimmed() == kPaid; }
};

// The first failure of the checks before a save and the control
// (objectName) that takes the focus; ok with the date as stored.
struct TransportCheck {
    bool ok = false;
    QString message;
    QString focus;
    QString date;
};

// Every required field filled (blanks alone count as empty), in the
// window's order; then the date a date, the figures numbers, and a paid job
// with its mode (a non-cash one with its bank and account).
TransportCheck CheckYlInput(const TransportJob& job);

// 数量 × 单价 as the amount box gets it; empty when either text is blank.
QString proposeTransportAmount(const QString& qty, const QString& price);

// 摘要 of the funds-flow row: "运输商：" + carrier + "运输付款".
QString transportFlowMemo(const QString& carrier);

} // namespace yq::transport
