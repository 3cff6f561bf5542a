#pragma once

#include "documents/ui/audit_window_base.h"

class QCheckBox;
class QLineEdit;

namespace yq {
class ListGrid;
class WindowRegistry;
}

namespace yq::direct {

// FrmDcZjZcSh: the audit of direct deliveries at one level, on the document
// kit's audit window. The delivery is shown read-only from its stored rows;
// its last approval books the funds-flow row of a paid delivery (the direct
// deliveries' audit rules). It prints only at the delivery's last level.
class DirectAuditWindow : public AuditWindowBase {
    Q_OBJECT
public:
    DirectAuditWindow(AppContext& ctx, const WindowArgs& args, QWidget* parent = nullptr);

    ListGrid* lineGrid() const { return m_lines; }
    bool pricesHidden() const { return m_pricesHidden; }

protected:
    bool showDocument(const AuditListRow& row) override;
    void clearDocument() override;
    void hidePrices(bool hide) override;
    void print() override;

private:
    QLineEdit* m_txt[19] = {};    // Txt(0) … Txt(18)
    QCheckBox* m_paidOnSpot = nullptr; // CkXf
    ListGrid* m_lines = nullptr;  // MSH
    bool m_pricesHidden = false;
};

void registerDirectAuditWindow(WindowRegistry& registry);

} // namespace yq::direct
