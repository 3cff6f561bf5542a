#pragma once

namespace yq {

class WindowRegistry;

// The windows of user and rights administration: 用户管理, 职务设置,
// 重要功能操作密码设置, FrmShJb, 复制 and FrmShLs.
void registerAdminWindows(WindowRegistry& registry);

} // namespace yq
