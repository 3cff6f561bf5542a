#include "all_windows.h"

#include "admin/admin_windows.h"
#include "pickers/batch/batch_open.h"
#include "pickers/material/stock_picker_open.h"
#include "materials/master/master_windows.h"
#include "ui/window_registry.h"

namespace yq {

void registerAllWindows(WindowRegistry& registry)
{
    // Each business area adds its windows here, one call per area.
    registerAdminWindows(registry);
    batch::registerBatchPickerWindows(registry);
    registerMaterialMasterWindows(registry);
    matpick::registerStockPickerWindows(registry);
}

} // namespace yq
