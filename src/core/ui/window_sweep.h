#pragma once

#include <functional>

namespace yq {

// The end-of-run sweep (UnloadAllForms): closes every open window, the last
// opened first; a window that refuses to close does not stop the sweep.
// When a window is still open afterwards, or when force is true, the
// program ends at once (endProgram: leave every event loop); with force
// false and every window closed it returns and the caller ends the program.
// True when every window closed.
bool UnloadAllForms(bool force, const std::function<void()>& endProgram = {});

} // namespace yq
