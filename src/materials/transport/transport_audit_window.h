#pragma once

#include "materials/payments/paid_audit_window.h"

class QComboBox;
class QLineEdit;

namespace yq {
class WindowRegistry;
}

namespace yq::transport {

// 运力审核: transport jobs audited at one level. The auditor confirms how
// the job is paid (CmbFK, the bank and account); the last approval of a paid
// job books its funds-flow row from the stored row.
class TransportAuditWindow : public payments::PaidAuditWindow {
    Q_OBJECT
public:
    TransportAuditWindow(AppContext& ctx, const WindowArgs& args, QWidget* parent = nullptr);

protected:
    bool showDocument(const AuditListRow& row) override;
    void clearDocument() override;
    QList<QPair<QString, QVariant>> decisionFields() const override;
    bool beforeDecision(const QString& decision) override;
    void print() override;

private:

    QLineEdit* m_txt[18] = {};   // TxtFK(0) … TxtFK(17)
};

void registerTransportAuditWindow(WindowRegistry& registry);

} // namespace yq::transport
