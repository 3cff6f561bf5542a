#pragma once

#include "transfer/ftp_settings.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <mutex>

namespace yq {

class FileTransferJob;

// How a transfer ended.
struct TransferResult {
    bool ok = false;
    QString error; // what went wrong, for the user
};

// The worker's side of a running transfer: it may report from any thread;
// the reports reach the job on the job's own thread, and stop once the job
// is gone.
class TransferChannel {
public:
    explicit TransferChannel(FileTransferJob* job) : m_job(job) {}

    bool cancelled() const { return m_cancelled.load(); }
    void cancel() { m_cancelled = true; }
    void progress(qint64 done, qint64 total);
    void finish(const TransferResult& result);

private:
    friend class FileTransferJob;
    void detach();

    std::mutex m_mutex;
    FileTransferJob* m_job;
    std::atomic<bool> m_cancelled{false};
};

// One upload or download running off the user-interface thread. Connect to
// its signals right after starting it (they are delivered through the event
// loop, so none is missed); it deletes itself after finished.
class FileTransferJob : public QObject {
    Q_OBJECT
public:
    explicit FileTransferJob(QObject* parent = nullptr);
    ~FileTransferJob() override;

    std::shared_ptr<TransferChannel> channel() const { return m_channel; }
    // Stops the transfer; finished follows with a failure.
    void cancel() { m_channel->cancel(); }

signals:
    void progress(qint64 done, qint64 total);
    void finished(bool ok, const QString& error);

private:
    friend class TransferChannel;
    std::shared_ptr<TransferChannel> m_channel;
};

// Moves files to and from the company's FTP server (DESIGN: the FileTransfer
// seam). The program uses libcurl; tests may script it.
class FileTransfer {
public:
    virtual ~FileTransfer() = default;
    // remotePath: "folder/…/file", components cleaned; missing folders are created.
    virtual FileTransferJob* upload(const FtpSettings& server, const QString& localPath, const QString& remotePath) = 0;
    // The local file is replaced only when the whole download arrived.
    virtual FileTransferJob* download(const FtpSettings& server, const QString& remotePath,
                                      const QString& localPath) = 0;
};

} // namespace yq
