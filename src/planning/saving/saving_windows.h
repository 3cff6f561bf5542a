#pragma once

namespace yq {
class WindowRegistry;
}

namespace yq::saving {

// The saving settings, the confirmation slip and its audit window, and the
// slips' audit rules.
void registerSavingWindows(WindowRegistry& registry);

} // namespace yq::saving
