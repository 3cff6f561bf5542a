#pragma once

namespace yq {
class WindowRegistry;
}

namespace yq::analysis {

// 工地材料综合查询, FrmCLZhFx and 原材料使用直观图.
void registerSiteAnalysisWindows(WindowRegistry& registry);

} // namespace yq::analysis
