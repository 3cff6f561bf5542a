#pragma once

#include "office/signup/signup_config.h"

namespace yq {

class WindowRegistry;

// Registers FrmZc, the sign-up the sign-in window opens in hosted mode.
void registerSignUpWindow(WindowRegistry& registry, SignUpConfig config);

} // namespace yq
