#pragma once

namespace yq {

// Waits at least ms milliseconds while the window keeps answering (pending
// events are processed). Returns at once for 0 or less.
void Delay(int ms);

} // namespace yq
