#include "all_windows.h"

#include "admin/admin_windows.h"
#include "materials/master/master_windows.h"
#include "pickers/batch/batch_open.h"
#include "pickers/doc_query/query_opener.h"
#include "ui/window_registry.h"

namespace yq {

void registerAllWindows(WindowRegistry& registry)
{
    // Each business area adds its windows here, one call per area.
    registerAdminWindows(registry);
    batch::registerBatchPickerWindows(registry);
    registerMaterialMasterWindows(registry, {.queryStock = docquery::queryStock});
    docquery::registerQueryWindows(registry);
}

} // namespace yq
