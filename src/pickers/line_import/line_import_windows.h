#pragma once

namespace yq {
class WindowRegistry;
}

namespace yq::pickers {

// Registers 导入, opened with LineImportRequest::toArgs.
void registerLineImportWindows(WindowRegistry& registry);

} // namespace yq::pickers
