#pragma once

#include "documents/ui/audit_window_base.h"

class QCheckBox;
class QLineEdit;

namespace yq {
class ListGrid;
class WindowRegistry;
}

namespace yq::receipts {

// FrmDcRkSh: the audit of receipt notes at one level, on the document kit's
// audit window. The note is shown read-only; its last approval books the
// funds-flow row (the receipts' audit rules), never stock.
class ReceiptAuditWindow : public AuditWindowBase {
    Q_OBJECT
public:
    ReceiptAuditWindow(AppContext& ctx, const WindowArgs& args, QWidget* parent = nullptr);

protected:
    bool showDocument(const AuditListRow& row) override;
    void clearDocument() override;
    void hidePrices(bool hide) override;
    bool beforeDecision(const QString& decision) override;
    void print() override;

private:
    QLineEdit* m_txt[18] = {}; // Txt(0) … Txt(17); there is no Txt(15)
    QCheckBox* m_paidAtOnce = nullptr; // Ckxf
    ListGrid* m_lines = nullptr;       // MSH
};

void registerReceiptAuditWindows(WindowRegistry& registry);

} // namespace yq::receipts
