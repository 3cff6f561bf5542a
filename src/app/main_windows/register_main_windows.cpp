#include "app/main_windows/register_main_windows.h"

#include "app/classic/classic_window.h"
#include "app/launcher/launcher_window.h"
#include "app/main_windows/main_services.h"
#include "ui/window_registry.h"

namespace yq {

void registerMainWindows(WindowRegistry& registry, MainWindowServices& services)
{
    registry.addMain(QStringLiteral("FrmMain"), [&services](AppContext& ctx, const WindowArgs& args) -> QWidget* {
        return new LauncherWindow(ctx, services, args.values.value(QStringLiteral("DisplayDp")).toInt());
    });
    registry.addMain(QStringLiteral("vevivuru"), [&services](AppContext& ctx, const WindowArgs& args) -> QWidget* {
        return new ClassicWindow(ctx, services, args.values.value(QStringLiteral("DisplayDp")).toInt());
    });
}

} // namespace yq
