#pragma once

namespace yq {

class WindowRegistry;
struct MainWindowServices;

// Registers the two main windows, "FrmMain" (the launcher) and "vevivuru"
// (the classic window); they read DisplayDp from the window arguments.
void registerMainWindows(WindowRegistry& registry, MainWindowServices& services);

} // namespace yq
