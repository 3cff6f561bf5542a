#pragma once

#include "documents/ui/audit_window_base.h"

class QComboBox;
class QLineEdit;

namespace yq::payments {

// The audit window of a document the auditor confirms the payment of: the
// payment mode box CmbFK (prefilled with the stored mode by the kind) and
// the paying account, both stored with every decision.
class PaidAuditWindow : public AuditWindowBase {
    Q_OBJECT
public:
    using AuditWindowBase::AuditWindowBase;

protected:
    // A paid document needs a mode and any non-cash mode its account: the
    // account picker opens for a missing one, and the auditor decides again.
    bool confirmPayment(bool paid, QLineEdit* bank, QLineEdit* account);
    // The company account picker into the bank and account boxes.
    void pickAccount(QLineEdit* bank, QLineEdit* account);
    // CmbFK with its modes and an empty entry; setStoredMode shows a stored one.
    QComboBox* makeModeBox(QWidget* parent);
    void setStoredMode(const QString& mode);

    QComboBox* m_mode = nullptr; // CmbFK
};

} // namespace yq::payments
