#pragma once

#include "seams/app_paths.h"
#include "session/session.h"
#include "settings/conn_settings.h"
#include "settings/install_settings.h"
#include "transfer/ftp_settings.h"

#include <QString>

namespace yq {

class Clock;
class Db;
class FileChooser;
class FileTransfer;
class ModalRunner;
class Prompt;
class ReportRunner;
class Shell;
class WindowRegistry;

// What truly spans the run: the connection, the seams, the start-up values
// and the signed-in user's session. The session is replaced as a whole at
// each sign-in; windows read it, and only the few that create a site or a
// warehouse for the user extend it.
class AppContext {
public:
    AppContext(Db& db, Prompt& prompt, Clock& clock, AppPaths paths, ModalRunner& modal, WindowRegistry& windows);

    Db& db() const { return m_db; }
    Prompt& prompt() const { return m_prompt; }
    Clock& clock() const { return m_clock; }
    const AppPaths& paths() const { return m_paths; }
    ModalRunner& modalRunner() const { return m_modal; }
    WindowRegistry& windows() const { return m_windows; }
    // Optional seams: nullptr until the program (or a test) provides them.
    Shell* shell() const { return m_shell; }
    void setShell(Shell* shell) { m_shell = shell; }
    FileChooser* fileChooser() const { return m_fileChooser; }
    void setFileChooser(FileChooser* chooser) { m_fileChooser = chooser; }
    // Previews reports and knows whether a printer is installed.
    ReportRunner* reportRunner() const { return m_reportRunner; }
    void setReportRunner(ReportRunner* runner) { m_reportRunner = runner; }
    FileTransfer* fileTransfer() const { return m_fileTransfer; }
    void setFileTransfer(FileTransfer* transfer) { m_fileTransfer = transfer; }

    InstallSettings install;
    ConnConfig connConfig;
    // The FTP server read at start-up; the FTP settings window replaces it.
    FtpSettings ftp;
    static inline const QString kProgVersion = QStringLiteral("V2023.01.01");
    // The paper of the last confirmed paper choice (ZsPrint): 0 plain A4,
    // 1 continuous paper; the entry windows that print documents reset it.
    int zsPrint = 0;
    // The payment-schedule mode (JdMode) the supplier master data window
    // reads: 2 once a schedule row was opened from a supply contract.
    int jdMode = 0;

    const Session& session() const { return m_session; }
    void setSession(Session session) { m_session = std::move(session); }

    // The user just created a site (or warehouse) and agreed to manage it:
    // his lists show it from now on.
    void addManagedSite(const QString& site);
    void addManagedWarehouse(int number);

private:
    Db& m_db;
    Prompt& m_prompt;
    Clock& m_clock;
    AppPaths m_paths;
    ModalRunner& m_modal;
    WindowRegistry& m_windows;
    Shell* m_shell = nullptr;
    FileChooser* m_fileChooser = nullptr;
    ReportRunner* m_reportRunner = nullptr;
    FileTransfer* m_fileTransfer = nullptr;
    Session m_session;
};

} // namespace yq
