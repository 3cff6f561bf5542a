#pragma once

#include "materials/payments/paid_audit_window.h"

class QComboBox;
class QLineEdit;

namespace yq {
class ListGrid;
class WindowRegistry;
}

namespace yq::machinery {

// 租赁设备审核: rental machinery notes audited at one level. The auditor
// confirms how the note is paid (CmbFK, prefilled with the stored mode, and
// the paying account); the last approval of a paid note books its
// funds-flow row from the stored lines.
class MachineAuditWindow : public payments::PaidAuditWindow {
    Q_OBJECT
public:
    MachineAuditWindow(AppContext& ctx, const WindowArgs& args, QWidget* parent = nullptr);

protected:
    bool showDocument(const AuditListRow& row) override;
    void clearDocument() override;
    QList<QPair<QString, QVariant>> decisionFields() const override;
    bool beforeDecision(const QString& decision) override;
    void print() override;

private:

    QLineEdit* m_txt[12] = {}; // Txt(0) … Txt(11)
    ListGrid* m_lines = nullptr; // MSH
};

void registerMachineAuditWindow(WindowRegistry& registry);

} // namespace yq::machinery
