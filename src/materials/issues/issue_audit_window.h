#pragma once

#include "documents/ui/audit_window_base.h"

#include <optional>

class QLineEdit;

namespace yq {
class ListGrid;
class WindowRegistry;
}

namespace yq::issues {

// FrmClCkSh: the audit of issue notes at one level on the document kit.
// Stock moved at save, so a decision posts nothing; a note is printed only
// at its last level, once that level has passed.
class IssueAuditWindow : public AuditWindowBase {
    Q_OBJECT
public:
    IssueAuditWindow(AppContext& ctx, const WindowArgs& args, QWidget* parent = nullptr);

    ListGrid* lineGrid() const { return m_lines; }
    bool pricesHidden() const { return m_pricesHidden; }

protected:
    bool showDocument(const AuditListRow& row) override;
    void clearDocument() override;
    void hidePrices(bool hide) override;
    void print() override;

private:
    QLineEdit* m_txt[8] = {}; // Txt(1) … Txt(7)
    ListGrid* m_lines = nullptr; // MSH
    bool m_pricesHidden = false;
};

void registerIssueAuditWindow(WindowRegistry& registry);

} // namespace yq::issues
