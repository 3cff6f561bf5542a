#include "all_windows.h"

#include "admin/admin_windows.h"
#include "pickers/doc_query/query_opener.h"
#include "ui/window_registry.h"

namespace yq {

void registerAllWindows(WindowRegistry& registry)
{
    // Each business area adds its windows here, one call per area.
    registerAdminWindows(registry);
    docquery::registerQueryWindows(registry);
}

} // namespace yq
