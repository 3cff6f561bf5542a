#pragma once

#include "documents/ui/audit_window_base.h"

#include <array>

class QLineEdit;

namespace yq {
class ListGrid;
}

namespace yq::saving {

inline const QString kAuditWindow = QStringLiteral("FrmJcQrSh");

// The auditors' window of saving confirmations: the slips waiting at and
// passed at one level, the chosen slip with its lines and shares, the
// decision, and the print of a slip its last level has approved.
class SavingAuditWindow : public AuditWindowBase {
    Q_OBJECT
public:
    SavingAuditWindow(AppContext& ctx, const WindowArgs& args, QWidget* parent = nullptr);

protected:
    bool showDocument(const AuditListRow& row) override;
    void clearDocument() override;
    void print() override;

private:
    void buildDocument();

    std::array<QLineEdit*, 6> m_txt{};
    ListGrid* m_lines = nullptr;  // MSH
    ListGrid* m_shares = nullptr; // MSFMX
};

} // namespace yq::saving
