#pragma once

#include <QString>

class QWidget;

namespace yq {
class Db;
}

namespace yq::payments {

// What the machinery and transport documents share about how they are paid.
inline const QString kNoPayMode = QStringLiteral("付款方式不能为空！");
inline const QString kNoAccount = QStringLiteral("您选择的支付方式是非现金支付，请选择对应的支付账号！");

enum class PaymentProblem { None, NoMode, NoAccount };
// A paid document needs its mode; any mode but cash needs bank and account.
PaymentProblem paymentProblem(bool paid, const QString& mode, const QString& bank, const QString& account);
QString paymentMessage(PaymentProblem problem);

// The document's funds-flow rows: removed by its number; one row of money
// out written (amount in fen).
bool deleteFlowRows(Db& db, const QString& number);
bool insertFlowRow(Db& db, const QString& date, const QString& memo, qint64 amountCents, const QString& mode,
                   const QString& number, const QString& account, const QString& site);

// A label, its box and an optional button beside it, as one cell of a
// document's header.
QWidget* labelledField(QWidget* parent, const QString& label, QWidget* box, QWidget* extra = nullptr,
                       int labelWidth = 70);

} // namespace yq::payments
