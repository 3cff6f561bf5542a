#include "transfer/file_transfer.h"

namespace yq {

void TransferChannel::progress(qint64 done, qint64 total)
{
    std::lock_guard lock(m_mutex);
    // The job cannot be destroyed while the mutex is held, and an event
    // posted to it is dropped if it is destroyed before delivery.
    if (m_job)
        QMetaObject::invokeMethod(
            m_job, [job = m_job, done, total] { emit job->progress(done, total); }, Qt::QueuedConnection);
}

void TransferChannel::finish(const TransferResult& result)
{
    std::lock_guard lock(m_mutex);
    if (!m_job)
        return;
    QMetaObject::invokeMethod(
        m_job,
        [job = m_job, result] {
            emit job->finished(result.ok, result.error);
            job->deleteLater();
        },
        Qt::QueuedConnection);
}

void TransferChannel::detach()
{
    std::lock_guard lock(m_mutex);
    m_job = nullptr;
    m_cancelled = true;
}

FileTransferJob::FileTransferJob(QObject* parent)
    : QObject(parent), m_channel(std::make_shared<TransferChannel>(this))
{
}

FileTransferJob::~FileTransferJob()
{
    m_channel->detach();
}

} // namespace yq
