#pragma once

namespace yq {
class WindowRegistry;
}

namespace yq::rentals {

// Registers the rental windows: the entry and audit windows, the three
// rental reports and the lending query dialog.
void registerRentalWindows(WindowRegistry& registry);

} // namespace yq::rentals
