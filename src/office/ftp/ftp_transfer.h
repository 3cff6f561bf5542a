#pragma once

#include "office/ftp/ftp_browser.h"

#include <QString>

#include <atomic>
#include <functional>
#include <mutex>

namespace yq::office {

// "如果存在同名文件": ask, overwrite, resume, skip, or take another name.
enum class IfExists { Ask = 0, Overwrite = 1, Resume = 2, Skip = 3, Rename = 4 };

// What the window reads while a transfer runs on its worker.
struct TransferProgress {
    std::atomic<qint64> fileDone{0};
    std::atomic<qint64> fileTotal{0};
    std::atomic<qint64> allDone{0};
    std::atomic<qint64> allTotal{0};
    std::atomic<int> fileIndex{0};
    std::atomic<int> fileCount{0};
    std::atomic<bool> cancelled{false};

    void setCurrent(const QString& path)
    {
        std::lock_guard lock(m_mutex);
        m_current = path;
    }
    QString current() const
    {
        std::lock_guard lock(m_mutex);
        return m_current;
    }

private:
    mutable std::mutex m_mutex;
    QString m_current;
};

// One upload or download of a file or a whole folder.
struct TransferPlan {
    bool upload = true;
    bool folder = false;
    QString localPath;    // upload: the chosen file or folder; download: the target file or folder
    QString remoteFolder; // the window's current folder
    QString remoteName;   // download: the selected entry's name
    IfExists mode = IfExists::Ask;
    int retries = 5;
    bool totalProgress = false;
};

// Asked per existing file in mode Ask (on the user's thread): true overwrites, false skips.
using AskReplace = std::function<bool(const QString& name)>;

// Runs the plan; a download writes only inside the chosen folder, under
// cleaned names.
FtpReply runTransfer(FtpBrowser& ftp, const TransferPlan& plan, TransferProgress& progress, const AskReplace& ask);

} // namespace yq::office
