#pragma once

#include "settings/conn_settings.h"
#include "settings/install_settings.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace yq {

class Prompt;
class SecretBox;

// "服务器数据库参数设置": the own-server settings. Saving writes the
// SQLServer settings file (password protected) and the chosen edition, and
// leaves the values in config.db for the caller to go on with.
class ServerSettingsDialog : public QDialog {
    Q_OBJECT
public:
    struct Env {
        QString programDir;
        InstallSettings* install = nullptr; // edition and deployment mode
        ConnConfig* config = nullptr;
        SecretBox* box = nullptr;
        Prompt* prompt = nullptr;
        QString singleUserPassword;  // installation default
        QString computerName;        // this computer's name
    };
    explicit ServerSettingsDialog(Env env, QWidget* parent = nullptr);

    static inline const QString kDefaultPort = QStringLiteral("5432");

    // Saves and closes; stays open (false) when the port is demanded but empty
    // or the file can't be written.
    bool save();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillSingleUser();
    void setFieldsEnabled(bool enabled);

    Env m_env;
    QComboBox* m_server;
    QCheckBox* m_forcePort;
    QLineEdit* m_port;
    QComboBox* m_catalog;
    QComboBox* m_user;
    QLineEdit* m_password;
    QRadioButton* m_single;
    QRadioButton* m_multi;
};

} // namespace yq
