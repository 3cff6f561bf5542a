#pragma once

#include "suppliers/master/master_pickers.h"

namespace yq {
class WindowRegistry;
} // namespace yq

namespace yq::suppliers {

// 供应商管理 and 供应商价格删除, with the pickers their buttons open.
void registerSupplierMasterWindows(WindowRegistry& registry, SupplierPickers pickers = {});

} // namespace yq::suppliers
