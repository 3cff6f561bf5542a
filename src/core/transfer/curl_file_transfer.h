#pragma once

#include "transfer/file_transfer.h"

#include <QList>
#include <QThreadPool>

#include <memory>
#include <mutex>

namespace yq {

// The FileTransfer of the program: libcurl on worker threads.
class CurlFileTransfer : public FileTransfer {
public:
    CurlFileTransfer();
    // Stops the transfers still running and waits for their threads.
    ~CurlFileTransfer() override;

    FileTransferJob* upload(const FtpSettings& server, const QString& localPath, const QString& remotePath) override;
    FileTransferJob* download(const FtpSettings& server, const QString& remotePath, const QString& localPath) override;

    // The transfers themselves, run on the calling thread (the jobs run them
    // on a worker). channel may be null.
    static TransferResult putFile(const FtpSettings& server, const QString& localPath, const QString& remotePath,
                                  TransferChannel* channel = nullptr);
    static TransferResult getFile(const FtpSettings& server, const QString& remotePath, const QString& localPath,
                                  TransferChannel* channel = nullptr);

private:
    FileTransferJob* start(std::function<TransferResult(TransferChannel*)> work);

    QThreadPool m_pool;
    std::mutex m_mutex;
    QList<std::weak_ptr<TransferChannel>> m_running;
};

} // namespace yq
