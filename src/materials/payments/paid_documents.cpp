#include "materials/payments/paid_documents.h"

#include "db/db.h"
#include "util/money.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QWidget>

namespace yq::payments {

PaymentProblem paymentProblem(bool paid, const QString& mode, const QString& bank, const QString& account)
{
    const QString m = mode.trimmed();
    if (paid && m.isEmpty())
        return PaymentProblem::NoMode;
    if (!m.isEmpty() && m != QStringLiteral("现金") && (bank.trimmed().isEmpty() || account.trimmed().isEmpty()))
        return PaymentProblem::NoAccount;
    return PaymentProblem::None;
}

QString paymentMessage(PaymentProblem problem)
{
    switch (problem) {
    case PaymentProblem::NoMode:
        return kNoPayMode;
    case PaymentProblem::NoAccount:
        return kNoAccount;
    case PaymentProblem::None:
        break;
    }
    return {};
}

bool deleteFlowRows(Db& db, const QString& number)
{
    return db.exec(QStringLiteral("delete from 资金流水表 where 单据编号 = ?"), {number.trimmed()}) >= 0;
}

bool insertFlowRow(Db& db, const QString& date, const QString& memo, qint64 amountCents, const QString& mode,
                   const QString& number, const QString& account, const QString& site)
{
    return db.exec(QStringLiteral("insert into 资金流水表 (日期, 摘要, 贷方金额, 交易方式, 单据编号, 借方金额, 银行帐号, "
                                  "工地名称) values (?, ?, ?, ?, ?, 0, ?, ?)"),
                   {date.trimmed(), memo, centsToYuan(amountCents), mode.trimmed(), number.trimmed(), account.trimmed(),
                    site.trimmed()}) == 1;
}

QWidget* labelledField(QWidget* parent, const QString& label, QWidget* box, QWidget* extra, int labelWidth)
{
    auto* w = new QWidget(parent);
    auto* row = new QHBoxLayout(w);
    row->setContentsMargins(0, 0, 0, 0);
    auto* l = new QLabel(label, w);
    l->setMinimumWidth(labelWidth);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(l);
    row->addWidget(box, 1);
    if (extra)
        row->addWidget(extra);
    return w;
}

} // namespace yq::payments
