#pragma once

#include <QString>

#include <array>

namespace yq {

// What the audit-trail panel shows of a document: its depth and, per level,
// the stored texts. Filled by the document logic, shown by AuditTrailPanel.
struct AuditLevelView {
    QString state;   // "未审核", "通过" or "未通过"
    QString auditor;
    QString date;    // as stored; the panel shows its "yyyy-mm-dd" part
    QString opinion;
};

struct AuditTrailView {
    int depth = 0; // 级别: 0 needs no audit; 1 … 6 levels; anything else is shown as six empty levels
    std::array<AuditLevelView, 6> levels; // levels 1 … 6
};

} // namespace yq
