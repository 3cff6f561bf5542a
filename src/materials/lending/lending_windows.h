#pragma once

namespace yq {
class WindowRegistry;
}

namespace yq::lending {

// 借用登记, 归还登记 and 借用查询.
void registerLendingWindows(WindowRegistry& registry);

} // namespace yq::lending
