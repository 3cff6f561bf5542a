#include "admin/admin_windows.h"

#include "admin/audit_depth/audit_depth_window.h"
#include "admin/copy/copy_window.h"
#include "documents/audit_history.h"
#include "admin/history/audit_history_window.h"
#include "admin/oppwd/op_password_window.h"
#include "admin/trades/trade_window.h"
#include "admin/users/users_window.h"
#include "ui/window_registry.h"

namespace yq {

void registerAdminWindows(WindowRegistry& registry)
{
    registry.add(QStringLiteral("用户管理"),
                 [](AppContext& ctx, const WindowArgs&, QWidget* parent) { return new UsersWindow(ctx, parent); });
    registry.add(QStringLiteral("职务设置"),
                 [](AppContext& ctx, const WindowArgs&, QWidget* parent) { return new TradeWindow(ctx, parent); });
    registry.add(QStringLiteral("重要功能操作密码设置"), [](AppContext& ctx, const WindowArgs&, QWidget* parent) {
        return new OpPasswordWindow(ctx, parent);
    });
    registry.add(QStringLiteral("FrmShJb"),
                 [](AppContext& ctx, const WindowArgs&, QWidget* parent) { return new AuditDepthWindow(ctx, parent); });
    // "panel": which copy tool the opener shows (0 as designed).
    registry.add(QStringLiteral("复制"), [](AppContext& ctx, const WindowArgs& args, QWidget* parent) {
        return new CopyWindow(ctx, args.values.value(QStringLiteral("panel"), 0).toInt(), parent);
    });
    // The document's key as AuditHistoryKey::toValues() gives it.
    registry.add(QStringLiteral("FrmShLs"), [](AppContext& ctx, const WindowArgs& args, QWidget* parent) {
        return new AuditHistoryWindow(ctx, AuditHistoryKey::fromValues(args.values), parent);
    });
}

} // namespace yq
