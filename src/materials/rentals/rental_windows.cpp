#include "materials/rentals/rental_windows.h"

#include "materials/rentals/rental_audit_window.h"
#include "materials/rentals/rental_query_dialog.h"
#include "materials/rentals/rental_report_window.h"
#include "materials/rentals/rental_window.h"

namespace yq::rentals {

void registerRentalWindows(WindowRegistry& registry)
{
    registerRentalEntryWindow(registry);
    registerRentalAuditWindow(registry);
    registerRentalReportWindows(registry);
    registerRentalQueryWindow(registry);
}

} // namespace yq::rentals
