#pragma once

namespace yq {
class WindowRegistry;
}

namespace yq::plans {

// The plan windows under their names (采购计划管理, 采购计划审核管理,
// 采购计划执行情况查询, 采购计划综合查询, 采购计划合并条件, FrmJhReport) and
// the plans' audit rules.
void registerPlanWindows(WindowRegistry& registry);

} // namespace yq::plans
