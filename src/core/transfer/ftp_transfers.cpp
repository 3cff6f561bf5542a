#include "transfer/ftp_transfers.h"

#include "seams/prompt.h"
#include "seams/shell.h"

namespace yq {

namespace {

const QString kNoServer = QStringLiteral("未设置FTP主机，请先在“Ftp主机参数设置”中设置！");

// A job that ends at once with a failure (delivered through the event loop
// like any other ending).
FileTransferJob* failedJob(const QString& error)
{
    auto* job = new FileTransferJob;
    job->channel()->finish({false, error});
    return job;
}

} // namespace

FileTransferJob* FtpPut(FileTransfer& transfer, Prompt& prompt, const FtpSettings& server, const QString& localPath,
                        const QString& remotePath)
{
    FileTransferJob* job = server.enabled() ? transfer.upload(server, localPath, remotePath) : failedJob(kNoServer);
    QObject::connect(job, &FileTransferJob::finished, job, [&prompt](bool ok, const QString& error) {
        prompt.message(ok ? kUploadDone : error);
    });
    return job;
}

FileTransferJob* FtpGet(FileTransfer& transfer, Prompt& prompt, Shell& shell, const FtpSettings& server,
                        const QString& remotePath, const QString& localPath)
{
    FileTransferJob* job = server.enabled() ? transfer.download(server, remotePath, localPath) : failedJob(kNoServer);
    QObject::connect(job, &FileTransferJob::finished, job, [&prompt, &shell, localPath](bool ok, const QString& error) {
        if (ok)
            shell.open(localPath);
        else
            prompt.message(error);
    });
    return job;
}

} // namespace yq
