#pragma once

namespace yq {
class WindowRegistry;
}

namespace yq::site {

// The site record windows: 施工日志管理 and FrmJdGl.
void registerSiteRecordWindows(WindowRegistry& registry);

} // namespace yq::site
