#include "office/signup/signup_windows.h"

#include "office/signup/signup_window.h"
#include "ui/window_registry.h"

#include <memory>

namespace yq {

void registerSignUpWindow(WindowRegistry& registry, SignUpConfig config)
{
    // The code sent stays valid for the run, also when the window is opened again.
    auto code = std::make_shared<VerificationCode>();
    registry.add(QStringLiteral("FrmZc"),
                 [config = std::move(config), code](AppContext& ctx, const WindowArgs&, QWidget* parent) -> QDialog* {
                     return new SignUpWindow(ctx, config, *code, parent);
                 });
}

} // namespace yq
