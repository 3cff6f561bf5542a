#pragma once

#include <QString>

#include <array>

namespace yq {

// One audit level of a document as the windows show it.
struct AuditLevelView {
    QString state;   // "未审核", "通过", "未通过"
    QString auditor;
    QString date;    // "yyyy-mm-dd"
    QString opinion;
};

// The six levels of a document and its depth (级别), for the audit-trail
// panel and the prints.
struct AuditTrailView {
    int depth = 0;
    int state = 0; // 状态
    std::array<AuditLevelView, 6> levels;
};

} // namespace yq
