#pragma once

#include "app/hosted_config.h"

#include <QDialog>

#include <functional>

class QComboBox;

namespace yq {

class Prompt;
class SecretBox;

// "切换机房": moves a hosted customer to another data centre. Switching
// rewrites the hosted settings file and starts the program anew.
class DataCentreDialog : public QDialog {
    Q_OBJECT
public:
    struct Env {
        QString programDir;
        const HostedConfig* hosted = nullptr;
        QString currentServer; // the run's server address
        SecretBox* box = nullptr;
        Prompt* prompt = nullptr;
        // Starts the program again and ends this run.
        std::function<void()> restart;
    };
    explicit DataCentreDialog(Env env, QWidget* parent = nullptr);

    // True when the file was written and the restart asked for.
    bool switchCentre();

private:
    Env m_env;
    QComboBox* m_list;
};

} // namespace yq
