#pragma once

#include "documents/ui/audit_window_base.h"

class QLineEdit;

namespace yq {
class ListGrid;
class WindowRegistry;
}

namespace yq::rentals {

// 租赁材料审核: the audit of rental notes at one level on the document kit.
// Stock moved at save, so a decision posts nothing; a note in force prints.
class RentalAuditWindow : public AuditWindowBase {
    Q_OBJECT
public:
    RentalAuditWindow(AppContext& ctx, const WindowArgs& args, QWidget* parent = nullptr);

    ListGrid* lineGrid() const { return m_lines; }

protected:
    bool showDocument(const AuditListRow& row) override;
    void clearDocument() override;
    void print() override;

private:
    QLineEdit* m_txt[9] = {}; // Txt(0) … Txt(8)
    ListGrid* m_lines = nullptr; // MSH
};

void registerRentalAuditWindow(WindowRegistry& registry);

} // namespace yq::rentals
