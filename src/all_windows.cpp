#include "all_windows.h"

#include "admin/admin_windows.h"
#include "suppliers/master/master_windows.h"
#include "ui/window_registry.h"

namespace yq {

void registerAllWindows(WindowRegistry& registry)
{
    // Each business area adds its windows here, one call per area.
    registerAdminWindows(registry);
    suppliers::registerSupplierMasterWindows(registry);
}

} // namespace yq
