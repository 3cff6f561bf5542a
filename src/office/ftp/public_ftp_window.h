#pragma once

#include "office/ftp/ftp_transfer.h"
#include "office/ftp/public_ftp.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QSettings;
class QTimer;

namespace yq {
class AppContext;
}

namespace yq::office {

// The installation's public-data account ([Hosted] PublicDataUser and
// PublicDataPassword).
struct PublicDataAccount {
    QString user;
    QString password;
};

// "公共资料管理" (frmFtpZL): browses the public-data FTP server, uploads and
// downloads files and folders off the user's thread, creates and removes
// folders, deletes, renames and sizes files.
class PublicFtpWindow : public QDialog {
    Q_OBJECT
public:
    // store: the per-user settings store of the window ("EaseWe", section FTPLIBRARY).
    PublicFtpWindow(AppContext& ctx, PublicDataAccount account, std::unique_ptr<QSettings> store,
                    QWidget* parent = nullptr);
    ~PublicFtpWindow() override;

    QListWidget* list() const { return m_list; }
    QString currentDir() const;
    bool busy() const { return m_busy; }
    bool connected() const { return m_connected; }

    void refreshList(const QString& entered);
    void activate(int row); // a double click on the list
    void upload(bool folder);
    void download();
    void cancel();
    void createFolder();
    void removeFolder();
    void deleteFile();
    void fileInfo();
    void renameEntry();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    enum Kind { File = 0, Folder = 1, Up = 2, Placeholder = 3 };
    void connectServer();
    void applySettings();
    void lock(bool locked);
    void say(const QString& text);
    QString ask(const QString& label);
    // The selected entry: its kind and name (Placeholder when none).
    std::pair<Kind, QString> selected() const;
    void runTransfer(const TransferPlan& plan);
    void showProgress();

    AppContext& m_ctx;
    PublicDataAccount m_account;
    std::unique_ptr<QSettings> m_store;
    PublicFtpStore m_values; // the connection values read at opening
    FtpServer m_server;
    bool m_connected = false;
    bool m_busy = false;
    std::shared_ptr<TransferProgress> m_progress;
    QLineEdit* m_dir = nullptr;
    QListWidget* m_list = nullptr;
    QComboBox* m_retries = nullptr;
    QComboBox* m_ifExists = nullptr;
    QCheckBox* m_total = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_quit = nullptr;
    QList<QPushButton*> m_commands;
    QLabel* m_queue = nullptr;
    QLabel* m_speed = nullptr;
    QLabel* m_file = nullptr;
    QLabel* m_fileProgress = nullptr;
    QLabel* m_fileTime = nullptr;
    QLabel* m_totalProgress = nullptr;
    QLabel* m_totalTime = nullptr;
    QProgressBar* m_bar = nullptr;
    QProgressBar* m_totalBar = nullptr;
    QTimer* m_poll = nullptr;
    qint64 m_started = 0;
};

} // namespace yq::office
