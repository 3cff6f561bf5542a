#pragma once

namespace yq {

// The whole run: start-up, sign-in and the main window. Returns the exit code.
int runProgram();

} // namespace yq
