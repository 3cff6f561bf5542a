#include "office/signup/signup_restart.h"

#include "office/signup/signup_config.h"
#include "seams/shell.h"
#include "settings/conn_settings.h"

namespace yq {

bool writeSettingsAndRestart(const SignUpCentre& centre, const RestartEnv& env,
                             const std::function<void()>& closeWindow)
{
    const SettingsFile file(dbSettingsBase(env.programDir, env.cloudMode), env.box);
    if (!file.write({centre.catalog, centre.login, centre.password, centre.server}))
        return false;
    if (closeWindow)
        closeWindow();
    if (env.shell)
        env.shell->start(env.programPath);
    if (env.endRun)
        env.endRun();
    return true;
}

} // namespace yq
