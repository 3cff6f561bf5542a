#pragma once

#include "transfer/file_transfer.h"

#include <QString>

namespace yq {

class Prompt;
class Shell;

inline const QString kUploadDone = QStringLiteral("上传保存完成");

// Sends a local file to remotePath on the company's server ("site/kind/file":
// components cleaned, missing folders created) off the user-interface
// thread. When it ends the user is told "上传保存完成", only if the server
// has the whole file, or what went wrong. Connect the job's progress to show
// it. Callers check server.enabled() first (no server, no transfer); a
// disabled server ends the job with a failure.
FileTransferJob* FtpPut(FileTransfer& transfer, Prompt& prompt, const FtpSettings& server, const QString& localPath,
                        const QString& remotePath);

// Fetches remotePath into localPath the same way and opens it through the
// shell when the download succeeded; a failed download opens nothing (no
// older copy) and tells the user what went wrong.
FileTransferJob* FtpGet(FileTransfer& transfer, Prompt& prompt, Shell& shell, const FtpSettings& server,
                        const QString& remotePath, const QString& localPath);

} // namespace yq
