#pragma once

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace yq {

class AppContext;

// "登陆": a user picks his entry, ticks the sites of this run, types his
// password and chooses the main window. A successful sign-in replaces the
// session of the context; the caller then opens the chosen main window.
class SignInDialog : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Startup, ReLogin, Unlock };
    enum Style { Launcher = 1, Classic = 2 };

    // What the buttons that open other windows do; unset ones do nothing.
    struct Actions {
        std::function<void()> changePassword;  // 密码修改
        std::function<void()> about;           // 关于
        std::function<void()> switchCentre;    // FrmFWQ (hosted mode only)
        std::function<void()> mobileDownload;  // FrmYd
        std::function<void()> signUp;          // FrmZc (hosted mode only)
        std::function<void()> quit;            // ends the program
    };

    SignInDialog(AppContext& ctx, Mode mode, Actions actions, QWidget* parent = nullptr);

    static QString mainWindowName(int style);

    // The start-up's preparation in hosted mode.
    void showHostedCentre(const QString& label, const QString& hint);
    // The unlock presets the signed-in user as if he had been chosen.
    void presetUser(const QString& comboText);

    // "进入": true when the user signed in (the dialog is then accepted).
    bool signIn();

    int style() const { return m_style; }
    int displayDp() const { return m_displayDp; }
    int failedAttempts() const { return m_failures; }

protected:
    // Places the window again once the window manager has framed it.
    void moveEvent(QMoveEvent* event) override;

private:
    // Near the lower right corner of the screen, by the window's frame
    // (title bar and borders), so that none of it falls off the screen.
    void placeNearCorner();
    void identifyUser();
    void filterByGroup();
    void findSite(const QString& text);
    void setStyle(int style);

    AppContext& m_ctx;
    Mode m_mode;
    Actions m_actions;
    int m_style = Launcher;
    int m_displayDp = 0;
    int m_failures = 0;
    QSize m_placedFrame; // the frame size the window was last placed by

    QComboBox* m_group;
    QComboBox* m_user;
    QLineEdit* m_password;
    QListWidget* m_sites;
    QLineEdit* m_search;
    QRadioButton* m_all;
    QRadioButton* m_none;
    QCheckBox* m_launcher;
    QCheckBox* m_classic;
    QPushButton* m_enter;
    QPushButton* m_exit;
    QPushButton* m_switch;
    QPushButton* m_signUp;
    QLabel* m_centre;
    QLabel* m_hint;
};

} // namespace yq
