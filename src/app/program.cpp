#include "app/program.h"

#include "all_windows.h"
#include "app/data_centre_dialog.h"
#include "app/hosted_config.h"
#include "app/info_windows.h"
#include "app/main_windows/main_services.h"
#include "app/main_windows/register_main_windows.h"
#include "app/main_windows/web_links.h"
#include "app/password_change_dialog.h"
#include "app/qt_seams.h"
#include "app/qt_sound_player.h"
#include "app/server_settings_dialog.h"
#include "app/sign_in_dialog.h"
#include "app/startup.h"
#include "app/version_check.h"
#include "office/ftp/public_ftp_window.h"
#include "office/office_windows.h"
#include "office/signup/signup_windows.h"
#include "db/connection.h"
#include "db/db.h"
#include "report/report_runner.h"
#include "seams/app_paths.h"
#include "seams/clock.h"
#include "seams/http_get.h"
#include "seams/modal_runner.h"
#include "seams/prompt.h"
#include "seams/secret_box.h"
#include "session/app_context.h"
#include "transfer/curl_file_transfer.h"
#include "transfer/ftp_settings.h"
#include "ui/window_registry.h"

#include <QApplication>
#include <QDir>
#include <QHostInfo>

#include <cstdlib>

namespace yq {

namespace {

[[noreturn]] void endNow(int code)
{
    std::exit(code);
}

} // namespace

int runProgram()
{
    const AppPaths paths = AppPaths::fromEnvironment();
    QtPrompt prompt;
    QtShell shell;
    QtFileChooser chooser;
    ExecModalRunner modal;
    SecretBox box(SecretBox::defaultKeyFile());
    QtHttpGet http;
    ServerClock clock;
    WindowRegistry windows;
    registerAllWindows(windows);
    HostedConfig hosted = HostedConfig::read(paths.programDir(), &box);
    const QString computerName = QHostInfo::localHostName();

    auto ownServerDialog = [&](ConnConfig& config, InstallSettings& install) {
        ServerSettingsDialog d({paths.programDir(), &install, &config, &box, &prompt, hosted.singleUserPassword,
                                computerName});
        modal.run(d);
    };
    auto restart = [&] {
        shell.start(QCoreApplication::applicationFilePath(), {});
        endNow(0);
    };
    Startup startup({&paths, &prompt, &box, kAppTitle,
                     [&](ConnConfig& config, InstallSettings& install) {
                         if (install.cloudMode == 1) {
                             DataCentreDialog d({paths.programDir(), &hosted, config.db.server, &box, &prompt, restart});
                             modal.run(d);
                         } else {
                             ownServerDialog(config, install);
                         }
                     },
                     ownServerDialog,
                     [&](const ConnConfig& config, const InstallSettings& install, QString* error) {
                         return Startup::connectFromSettings(config, install, paths.programDir(), error);
                     },
                     [] { endNow(1); }});
    std::unique_ptr<Db> db = startup.run();
    if (!db)
        return 1;
    db->setOpener(startup.opener());

    AppContext ctx(*db, prompt, clock, paths, modal, windows);
    ctx.setShell(&shell);
    ctx.setFileChooser(&chooser);
    ctx.install = startup.install();
    ctx.connConfig = startup.config();
    SecretBox ftpBox(ftpKeyFile(paths));
    if (auto ftp = ReadFtpSettings(*db, ftpBox))
        ctx.ftp = *ftp;
    CurlFileTransfer transfer;
    ctx.setFileTransfer(&transfer);
    PreviewReportRunner reports;
    ctx.setReportRunner(&reports);
    clock.syncWithServer(*db);

    SplashWindow splash(QDir(paths.programDir()).filePath(QStringLiteral("背景.jpg")));
    splash.show();

    SignInDialog::Actions actions;
    actions.quit = [] { endNow(0); };
    actions.changePassword = [&] {
        PasswordChangeDialog d(*db, prompt);
        modal.run(d);
    };
    actions.about = [&] {
        AboutWindow w(hosted.aboutLines, hosted.vendorPages, hosted.vendorHome, &shell);
        modal.run(w);
    };
    actions.mobileDownload = [&] {
        MobileDownloadWindow w(hosted.mobileLines, hosted.vendorHome, &shell);
        modal.run(w);
    };
    actions.switchCentre = [&] {
        DataCentreDialog d({paths.programDir(), &hosted, ctx.connConfig.db.server, &box, &prompt, restart});
        modal.run(d);
    };
    actions.signUp = [&] { windows.openModal(QStringLiteral("FrmZc"), ctx); };

    // The windows of start-up and sign-in that the main windows open by name.
    windows.add(QStringLiteral("密码修改"), [](AppContext& c, const WindowArgs&, QWidget* parent) -> QDialog* {
        return new PasswordChangeDialog(c.db(), c.prompt(), parent);
    });
    windows.add(QStringLiteral("FrmYd"), [&](AppContext&, const WindowArgs&, QWidget* parent) -> QDialog* {
        return new MobileDownloadWindow(hosted.mobileLines, hosted.vendorHome, &shell, parent);
    });
    SignUpConfig signUp = hosted.signUpConfig();
    signUp.box = &box;
    signUp.programPath = QCoreApplication::applicationFilePath();
    signUp.endRun = [] { endNow(0); };
    registerSignUpWindow(windows, std::move(signUp));
    office::registerPublicFtpWindow(windows, {hosted.publicDataUser, hosted.publicDataPassword});

    QtSoundPlayer sound;
    MainWindowServices services;
    services.sound = &sound;
    services.hosted = hosted;
    services.signInActions = actions;
    services.openDirectory = [&ctx] { return openDirectoryDb(ctx.connConfig.mainDb); };
    services.endProgram = [] { QCoreApplication::exit(0); };
    auto openMain = [&](int style, int displayDp) -> QWidget* {
        WindowArgs args;
        args.values.insert(QStringLiteral("DisplayDp"), displayDp);
        QWidget* main = windows.createMain(SignInDialog::mainWindowName(style), ctx, args);
        if (main) {
            main->setAttribute(Qt::WA_DeleteOnClose);
            main->showMaximized();
        }
        return main;
    };
    services.showMain = [&](int style) { openMain(style, ctx.session().displayDp); };
    registerMainWindows(windows, services);

    VersionState version;
    SignInDialog signIn(ctx, SignInDialog::Mode::Startup, actions);
    if (ctx.install.cloudMode == 1) {
        const DataCentre* centre = hosted.byAddress(ctx.connConfig.db.server);
        signIn.showHostedCentre(centre ? centre->signInLabel : QString(),
                                QStringLiteral("用户名在下拉框里选择。") + hosted.accountRequestLine);
    }
    QApplication::processEvents();
    CheckDbVersion(ctx, http, hosted, version, [] { endNow(1); });
    if (modal.run(signIn) != QDialog::Accepted)
        return 0;

    LoadingWindow loading;
    modal.run(loading);
    QWidget* main = openMain(signIn.style(), signIn.displayDp());
    splash.close();
    if (!main)
        return 1;
    return QApplication::exec();
}

} // namespace yq
