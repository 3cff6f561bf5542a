#pragma once

#include "app/main_windows/open_setup.h"

namespace yq {

struct AuditKind;

// What the function of a right opens, the same from both main windows: the
// launcher's panel buttons carry the function name as caption, the classic
// window's menu items and toolbar keys name the function they stand for.
// Nullptr for a name that opens nothing.
const OpenSpec* functionTarget(const QString& function);

// The audit window of a document kind at a level, captioned as given:
// AuditLevel goes with the window when it is made. Nothing for a kind
// without a window.
OpenSpec auditTarget(const AuditKind& kind, int level, const QString& caption);

// The windows of the tabbed functions, with their tab-rights slots.
namespace tabbed {
OpenSpec suppliers(int tab);     // 供应商管理, slots 9 to 13
OpenSpec lossWriteOffs(int tab); // 材料报损管理, slots 14 to 15
OpenSpec fixedAssets(int tab);   // 固定资产管理, slots 16 to 18 (the chosen tab always shown)
OpenSpec loans(int tab);         // 借款还款管理, slots 21 to 23
OpenSpec cash(int tab, bool force = false); // 现金管理, slots 24 to 25
OpenSpec bank(int tab);          // 银行帐管理, slots 26 to 28
OpenSpec attendance(int tab, bool force = false); // 员工考勤管理, slots 29 to 31
} // namespace tabbed

} // namespace yq
