#pragma once

namespace yq {

class WindowRegistry;

// Registers every window the business areas offer, by its name.
void registerAllWindows(WindowRegistry& registry);

} // namespace yq
