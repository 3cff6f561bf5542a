#pragma once

#include "suppliers/master/tab_logic.h"

#include <QDate>
#include <QString>

namespace yq {
class Db;
struct Session;
} // namespace yq

namespace yq::suppliers {

// The fields of the supplier window's old payment tab.
struct PaymentForm {
    QString number;       // TxtFK(0): 工资编号
    QDate date;           // DTPFK; invalid while no date is chosen
    QString supplierKind; // CmbFK(0): 供应商类别
    QString supplier;     // CmbFK(1): 姓名
    QString method;       // CmbFK(2): 类别, the payment method
    QString amount;       // TxtFK(1): 支取金额
    QString amountWords;  // TxtFK(2): 大写
    QString bank;         // TxtFK(3)
    QString account;      // TxtFK(4): the company's account paid from
    QString voucher;      // TxtFK(5): 票据号码
    QString remark;       // TxtFK(6)
    QString payKind;      // CmbFK(3): 付款类别 ("应付", "预付", "结算付款")
    QString site;         // CmbFK(4): 工地名称
    QString settlement;   // TxtFK(7): 结算编号
};

// What the settlement picker handed over for the settlement being paid:
// the sum already paid on it and its settled amount (JsPaid, JsAmount).
struct SettlementPick {
    double paid = 0;
    double amount = 0;
};

// The old payment tab: supplier payments outside contracts that need no
// audit. Each payment is in force at once and posts its funds-flow row in
// the same save; a settlement payment keeps the settlement's paid mark.
class OldSupplierPayments {
public:
    OldSupplierPayments(Db& db, const Session& session) : m_db(db), m_session(session) {}

    static inline const QString kPrefix = QStringLiteral("FK");
    static inline const QString kSettlementPayment = QStringLiteral("结算付款");

    // The input check: supplier, method, amount and date; an empty remark
    // becomes "无", a remark may hold 150 characters.
    static CheckResult check(PaymentForm& form);
    // The number the add key shows (taken again at save).
    QString peekNumber(const QDate& today);
    // The funds-flow summary of the payment.
    static QString summary(const PaymentForm& form);

    // Adds (numbered anew inside the save, the number written back into
    // the form), modifies or deletes the payment, with its funds-flow row
    // and its settlement's paid mark, in one transaction. Before it the
    // user's print work table is made afresh; an added or modified payment
    // is copied into it for the voucher. A payment that no longer exists is
    // neither modified nor deleted: the save fails.
    SaveResult save(EditState state, PaymentForm& form, const QDate& today, SettlementPick pick = {});

    // The tab's list: payments without a contract at the user's sites, by
    // site (14 columns; the reloaded grid shows the first 13).
    GridRows list();

    static inline const QString kStartFormat = QStringLiteral(
        "^编号|^发生日期|^供应商|^类别|^支取金额|^大写|^银行|^银行帐号|^票据号码|^备注|^付款类别|^工地名称|^结算编号|^结算标志");
    static inline const QString kReloadFormat = QStringLiteral(
        "^编号|^发生日期|^供应商|^类别|^支取金额|^大写|^银行|^银行帐号|^票据号码|^备注|^付款类别|^工地名称|^结算编号");

private:
    // The writes of one save, inside its transaction; false when one failed.
    bool insertPayment(const PaymentForm& form, double amount, SettlementPick pick);
    bool updatePayment(const PaymentForm& form, double amount);
    bool removePayment(const PaymentForm& form);
    static QVariantList flowValues(const PaymentForm& form, double amount);
    bool copyToPrintTable(const PaymentForm& form, double amount);
    bool markSettlementShort(const QString& settlement, bool resetPaymentState);

    Db& m_db;
    const Session& m_session;
};

} // namespace yq::suppliers
