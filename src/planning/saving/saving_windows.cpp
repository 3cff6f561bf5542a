#include "planning/saving/saving_windows.h"

#include "planning/saving/saving_audit_window.h"
#include "planning/saving/settings_window.h"
#include "planning/saving/slip_window.h"
#include "ui/window_registry.h"

namespace yq::saving {

void registerSavingWindows(WindowRegistry& registry)
{
    registerSavingRules();
    registerSettingsWindow(registry);
    registry.add(kSlipWindow, [](AppContext& ctx, const WindowArgs& args, QWidget* parent) {
        return new SlipWindow(ctx, args, parent);
    });
    registry.add(kAuditWindow, [](AppContext& ctx, const WindowArgs& args, QWidget* parent) {
        return new SavingAuditWindow(ctx, args, parent);
    });
}

} // namespace yq::saving
