#pragma once

#include "app/hosted_config.h"
#include "app/sign_in_dialog.h"

#include <functional>
#include <memory>

class QWidget;

namespace yq {

class AppContext;
class Db;
class SoundPlayer;

// What the program hands both main windows besides the context: the sound,
// the hosted service's settings, the sign-in dialog's other windows, the
// directory connection and the end of the run. Tests replace the parts
// that reach outside.
struct MainWindowServices {
    QString appTitle = QStringLiteral("砚桥云");
    SoundPlayer* sound = nullptr;
    HostedConfig hosted;
    SignInDialog::Actions signInActions;
    // A new connection to the hosted directory; nullptr when there is none.
    std::function<std::unique_ptr<Db>()> openDirectory;
    // Ends the program now.
    std::function<void()> endProgram;
    // A sign-in from the classic window's unlock chose the launcher.
    std::function<void(int style)> showMain;
    // The two-second pause between the idle checks (tests do not wait).
    std::function<void(int ms)> wait;
};

// Signs in again through the sign-in dialog (re-login from the launcher,
// unlock of the classic window). True when a user signed in: the context
// then holds his session; style and displayDp tell what he chose.
bool signInAgain(AppContext& ctx, const MainWindowServices& services, SignInDialog::Mode mode, QWidget* parent,
                 int* style, int* displayDp);

// The end of a run from a main window: the user's work table and view are
// dropped, every other window is closed, last opened first, and the
// program ends.
void endRun(AppContext& ctx, const MainWindowServices& services);

// The company caption of the launcher: the last contract party marked for
// the mobile side, or the platform's name.
QString companyCaption(Db& db);

// The help of the main windows (HTML in the resources); false when missing.
bool showHelp(AppContext& ctx, QWidget* parent);

} // namespace yq
