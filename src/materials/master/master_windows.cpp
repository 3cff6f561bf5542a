#include "materials/master/master_windows.h"

#include "pickers/batch/batch_open.h"
#include "pickers/batch/batch_targets.h"
#include "pickers/batch/list_sources.h"
#include "ui/window_registry.h"

#include <QComboBox>

namespace yq {

namespace {

// cmdkf picks one of the user's warehouses, CmdLoad an entry of the name register.
void addPickers(MaterialMasterHooks& hooks)
{
    if (!hooks.pickWarehouse)
        hooks.pickWarehouse = [](AppContext& ctx, QComboBox* warehouse) {
            batch::ComboTarget target(warehouse);
            batch::PersonPickRequest r{34};
            r.targets.text = &target;
            batch::openPersonPicker(ctx, r, warehouse->window());
        };
    if (!hooks.pickMaterialName)
        hooks.pickMaterialName = [](AppContext& ctx, QComboBox* category, QComboBox* subCategory, QComboBox* name) {
            batch::ComboTarget c(category), sub(subCategory), n(name);
            batch::MaterialPickRequest r{31, batch::materialNameList(), QStringLiteral("单一选取")};
            r.targets.named = {{QStringLiteral("CmbSL(0)"), &c},
                               {QStringLiteral("CmbSL(3)"), &sub},
                               {QStringLiteral("CmbSL(1)"), &n}};
            batch::openMaterialPicker(ctx, r, name->window());
        };
}

} // namespace

void registerMaterialMasterWindows(WindowRegistry& registry, MaterialMasterHooks hooks)
{
    addPickers(hooks);
    // "tab": the tab shown first (2, the stock rows, unless given);
    // "showNamePick": false hides CmdLoad (the material pickers' "增加").
    registry.add(QStringLiteral("原材料参数设置"), [hooks](AppContext& ctx, const WindowArgs& args, QWidget* parent) {
        return new MaterialMasterWindow(ctx, hooks, args.values.value(QStringLiteral("tab"), 2).toInt(),
                                        args.values.value(QStringLiteral("showNamePick"), true).toBool(), parent);
    });
}

} // namespace yq
