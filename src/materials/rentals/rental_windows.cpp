#include "materials/rentals/rental_windows.h"

#include "materials/rentals/rental_query_dialog.h"

namespace yq::rentals {

void registerRentalWindows(WindowRegistry& registry)
{
    registerRentalQueryWindow(registry);
}

} // namespace yq::rentals
