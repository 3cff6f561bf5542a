#include "materials/master/master_windows.h"

#include "ui/window_registry.h"

namespace yq {

void registerMaterialMasterWindows(WindowRegistry& registry, MaterialMasterHooks hooks)
{
    // "tab": the tab shown first (2, the stock rows, unless given);
    // "showNamePick": false hides CmdLoad (the material pickers' "增加").
    registry.add(QStringLiteral("原材料参数设置"), [hooks](AppContext& ctx, const WindowArgs& args, QWidget* parent) {
        return new MaterialMasterWindow(ctx, hooks, args.values.value(QStringLiteral("tab"), 2).toInt(),
                                        args.values.value(QStringLiteral("showNamePick"), true).toBool(), parent);
    });
}

} // namespace yq
