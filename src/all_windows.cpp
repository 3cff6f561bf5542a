#include "all_windows.h"

#include "admin/admin_windows.h"
#include "admin/sites/site_window.h"
#include "materials/master/master_windows.h"
#include "office/office_windows.h"
#include "people/people_windows.h"
#include "pickers/batch/batch_open.h"
#include "pickers/doc_query/query_opener.h"
#include "pickers/generic/generic_picker.h"
#include "pickers/line_import/line_import_windows.h"
#include "pickers/material/stock_picker_open.h"
#include "planning/budgets/budget_window.h"
#include "site/site_windows.h"
#include "suppliers/master/master_windows.h"
#include "ui/window_registry.h"

namespace yq {

void registerAllWindows(WindowRegistry& registry)
{
    // Each business area adds its windows here, one call per area.
    registerAdminWindows(registry);
    registerSiteWindows(registry);
    pickers::registerPickerWindows(registry);
    batch::registerBatchPickerWindows(registry);
    docquery::registerQueryWindows(registry);
    registerMaterialMasterWindows(registry, {.queryStock = docquery::queryStock});
    pickers::registerLineImportWindows(registry);
    suppliers::registerSupplierMasterWindows(registry);
    matpick::registerStockPickerWindows(registry);
    people::registerPeopleWindows(registry);
    budgets::registerBudgetWindows(registry);
    site::registerSiteRecordWindows(registry);
    office::registerOfficeWindows(registry);
}

} // namespace yq
