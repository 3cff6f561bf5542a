#pragma once

#include "materials/master/material_master_window.h"

namespace yq {

class WindowRegistry;

// 原材料参数设置, with the dialogs of other areas its buttons open.
void registerMaterialMasterWindows(WindowRegistry& registry, MaterialMasterHooks hooks = {});

} // namespace yq
