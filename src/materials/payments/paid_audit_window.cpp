#include "materials/payments/paid_audit_window.h"

#include "materials/payments/paid_documents.h"
#include "pickers/generic/generic_picker.h"
#include "seams/prompt.h"
#include "session/app_context.h"

#include <QComboBox>
#include <QLineEdit>

namespace yq::payments {

bool PaidAuditWindow::confirmPayment(bool paid, QLineEdit* bank, QLineEdit* account)
{
    const PaymentProblem problem = paymentProblem(paid, m_mode->currentText(), bank->text(), account->text());
    if (problem == PaymentProblem::None)
        return true;
    ctx().prompt().message(paymentMessage(problem));
    if (problem == PaymentProblem::NoMode)
        m_mode->setFocus();
    else
        pickAccount(bank, account);
    return false;
}

void PaidAuditWindow::pickAccount(QLineEdit* bank, QLineEdit* account)
{
    const auto chosen = pickers::pickOne(ctx(), {0, {}, false}, this);
    bank->setText(chosen ? chosen->r1 : QString());
    account->setText(chosen ? chosen->r2 : QString());
}

QComboBox* PaidAuditWindow::makeModeBox(QWidget* parent)
{
    m_mode = new QComboBox(parent);
    m_mode->setObjectName(QStringLiteral("CmbFK"));
    m_mode->addItems({QString(), QStringLiteral("现金"), QStringLiteral("支票"), QStringLiteral("汇票"),
                      QStringLiteral("网银"), QStringLiteral("支付宝"), QStringLiteral("微信")});
    return m_mode;
}

// The auditor starts from the stored mode rather than wiping it.
void PaidAuditWindow::setStoredMode(const QString& mode)
{
    if (m_mode->findText(mode.trimmed()) < 0)
        m_mode->addItem(mode.trimmed());
    m_mode->setCurrentText(mode.trimmed());
}

} // namespace yq::payments
