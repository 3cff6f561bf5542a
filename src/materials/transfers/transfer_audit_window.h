#pragma once

#include "documents/ui/audit_window_base.h"

class QLineEdit;

namespace yq {
class ListGrid;
class WindowRegistry;
}

namespace yq::transfers {

// FrmDbSh, "材料调拨审核": the audit of transfers at one level on the
// document kit. Stock moved at save, so a decision posts nothing; a transfer
// is printed once it is in force.
class TransferAuditWindow : public AuditWindowBase {
    Q_OBJECT
public:
    TransferAuditWindow(AppContext& ctx, const WindowArgs& args, QWidget* parent = nullptr);

    ListGrid* lineGrid() const { return m_lines; }
    QLineEdit* box(int i) const { return m_txt[i]; }

protected:
    bool showDocument(const AuditListRow& row) override;
    void clearDocument() override;
    void print() override;

private:
    QLineEdit* m_txt[10] = {}; // Txt(0) … Txt(9)
    ListGrid* m_lines = nullptr; // MSH
};

void registerTransferAuditWindow(WindowRegistry& registry);

} // namespace yq::transfers
