#include "all_windows.h"

#include "admin/admin_windows.h"
#include "admin/sites/site_window.h"
#include "materials/analysis/analysis_windows.h"
#include "materials/direct_audit/direct_audit_window.h"
#include "materials/direct/direct_window.h"
#include "materials/issues/issue_window.h"
#include "materials/lending/lending_windows.h"
#include "materials/cost_reports/detail_report_window.h"
#include "materials/machinery/machine_window.h"
#include "materials/transport/transport_window.h"
#include "materials/losses/loss_window.h"
#include "centres/work_centre/work_centre_window.h"
#include "materials/master/master_windows.h"
#include "materials/receipts/receipt_audit_window.h"
#include "materials/receipts/receipt_window.h"
#include "materials/returns/return_window.h"
#include "materials/stock_query/detail_window.h"
#include "materials/stock_query/stock_query_window.h"
#include "materials/rentals/rental_windows.h"
#include "materials/reports/movement_report_window.h"
#include "materials/stocktaking/stocktake_window.h"
#include "materials/transfers/transfer_window.h"
#include "office/office_windows.h"
#include "people/people_windows.h"
#include "pickers/batch/batch_open.h"
#include "pickers/doc_query/query_opener.h"
#include "pickers/generic/generic_picker.h"
#include "pickers/line_import/line_import_windows.h"
#include "pickers/material/stock_picker_open.h"
#include "planning/budget_audit/budget_audit_window.h"
#include "planning/budget_audit/execution_window.h"
#include "planning/budgets/budget_window.h"
#include "planning/plans/plan_windows.h"
#include "planning/saving/saving_windows.h"
#include "site/site_windows.h"
#include "suppliers/contracts/contract_window.h"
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
    analysis::registerSiteAnalysisWindows(registry);
    lending::registerLendingWindows(registry);
    people::registerPeopleWindows(registry);
    budgets::registerBudgetWindows(registry);
    receipts::registerReceiptWindows(registry);
    receipts::registerReceiptAuditWindows(registry);
    issues::registerIssueWindows(registry);
    returns::registerReturnWindow(registry);
    stockquery::registerStockQueryWindow(registry);
    movement::registerDetailWindow(registry);
    rentals::registerRentalWindows(registry);
    machinery::registerMachineWindows(registry);
    transport::registerTransportWindows(registry);
    costreports::registerDetailReportWindows(registry);
    direct::registerDirectAuditWindow(registry);
    reports::registerMovementReportWindows(registry);
    direct::registerDirectWindows(registry);
    transfers::registerTransferWindows(registry);
    losses::registerLossWindow(registry);
    stocktaking::registerStocktakeWindow(registry);
    plans::registerPlanWindows(registry);
    budget_audit::registerBudgetAuditWindows(registry);
    budget_audit::registerExecutionWindows(registry);
    saving::registerSavingWindows(registry);
    site::registerSiteRecordWindows(registry);
    contracts::registerContractWindows(registry);
    workcentre::registerWorkCentreWindows(registry);
    office::registerOfficeWindows(registry);
}

} // namespace yq
