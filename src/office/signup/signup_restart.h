#pragma once

#include <QString>

#include <functional>

namespace yq {

class SecretBox;
class Shell;
struct SignUpCentre;

// Where the program's settings live and how it is started anew.
struct RestartEnv {
    QString programDir;
    int cloudMode = 0;             // picks the deployment mode's settings file
    SecretBox* box = nullptr;
    Shell* shell = nullptr;
    QString programPath;           // the executable to start
    std::function<void()> endRun;  // ends this run at once
};

// Points the program at the data centre signed up to: writes the deployment
// mode's settings file (catalog, login, password, server), closes the
// window, starts the program anew and ends this run. False, with nothing
// closed or started, when the file could not be written.
bool writeSettingsAndRestart(const SignUpCentre& centre, const RestartEnv& env,
                             const std::function<void()>& closeWindow);

} // namespace yq
