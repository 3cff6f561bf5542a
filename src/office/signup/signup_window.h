#pragma once

#include "admin/directory/mobile_accounts.h"
#include "office/signup/signup_config.h"
#include "office/signup/verification_code.h"

#include <QDialog>

#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTimer;

namespace yq {

class AppContext;
class Db;
class SmsGateway;

// FrmZc, the hosted service's self-service sign-up: a new customer chooses a
// data centre, a user group and his sites, proves his phone number with a
// code sent by text message, and gets a user with full rights on that data
// centre, his directory row, and the program restarted there. The window
// works on connections of its own and never touches the run's.
class SignUpWindow : public QDialog {
    Q_OBJECT
public:
    SignUpWindow(AppContext& ctx, const SignUpConfig& config, VerificationCode& code, QWidget* parent = nullptr);
    ~SignUpWindow() override;

    // The handlers of the window's controls.
    void chooseCentre();   // a choice in cmb(1)
    void sendCode();       // Command5
    void countdownStep();  // Timer1
    void signUp();         // VsNetBut2

    Db* business() const { return m_business.get(); }  // JfConn
    const SmsGateway& gateway() const { return *m_gateway; }

private:
    QStringList chosenSites() const;

    AppContext& m_ctx;
    SignUpConfig m_config;
    VerificationCode& m_code;
    std::unique_ptr<Db> m_business;
    std::optional<SignUpCentre> m_centre;
    MobileDirectory m_directory;  // MainDbConn
    SmsGateway* m_gateway;
    CodeCountdown m_countdown;

    QComboBox* m_centres;
    QComboBox* m_groups;
    QLineEdit* m_txt[5];
    QPushButton* m_codeButton;
    QListWidget* m_sites;
    QRadioButton* m_all;
    QRadioButton* m_none;
    QTimer* m_timer;
};

} // namespace yq
