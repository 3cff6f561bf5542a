#include "transfer/curl_file_transfer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

#include <curl/curl.h>

#include <mutex>

namespace yq {

namespace {

void initCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The server URL of a remote path, or an error for the user.
struct Target {
    QByteArray url;
    QString error;
};

Target targetOf(const FtpSettings& server, const QString& remotePath)
{
    Target t;
    bool portOk = false;
    const int port = server.port.trimmed().toInt(&portOk);
    if (!portOk || port <= 0 || port > 65535) {
        t.error = QStringLiteral("FTP主机端口号无效：") + server.port;
        return t;
    }
    QUrl url;
    url.setScheme(QStringLiteral("ftp"));
    url.setHost(server.host.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) {
        t.error = QStringLiteral("FTP主机地址无效：") + server.host;
        return t;
    }
    url.setPort(port);
    const auto parts = remotePathComponents(remotePath);
    if (!parts) {
        t.error = QStringLiteral("远程文件路径无效：") + remotePath;
        return t;
    }
    QByteArray path;
    for (const QString& p : *parts)
        path += '/' + QUrl::toPercentEncoding(p);
    t.url = url.toEncoded() + path;
    return t;
}

struct Progress {
    TransferChannel* channel = nullptr;
    QElapsedTimer sinceLast;
    qint64 lastDone = -1;
};

int onProgress(void* data, curl_off_t dltotal, curl_off_t dlnow, curl_off_t ultotal, curl_off_t ulnow)
{
    auto* p = static_cast<Progress*>(data);
    if (!p->channel)
        return 0;
    if (p->channel->cancelled())
        return 1; // aborts the transfer
    const qint64 done = ultotal > 0 || ulnow > 0 ? ulnow : dlnow;
    const qint64 total = ultotal > 0 || ulnow > 0 ? ultotal : dltotal;
    // A few reports a second are enough for a progress bar.
    if (done != p->lastDone && (!p->sinceLast.isValid() || p->sinceLast.elapsed() >= 100 || done == total)) {
        p->lastDone = done;
        p->sinceLast.start();
        p->channel->progress(done, total);
    }
    return 0;
}

size_t readFromFile(char* buffer, size_t size, size_t count, void* data)
{
    const qint64 n = static_cast<QFile*>(data)->read(buffer, static_cast<qint64>(size * count));
    return n < 0 ? CURL_READFUNC_ABORT : static_cast<size_t>(n);
}

size_t writeToFile(char* buffer, size_t size, size_t count, void* data)
{
    const qint64 n = static_cast<QSaveFile*>(data)->write(buffer, static_cast<qint64>(size * count));
    return n < 0 ? 0 : static_cast<size_t>(n); // a short count makes curl stop with an error
}

// One easy handle with the settings every transfer shares.
class Easy {
public:
    Easy(const FtpSettings& server, const QByteArray& url, Progress& progress) : m_handle(curl_easy_init())
    {
        if (!m_handle)
            return;
        m_user = server.name.trimmed().toUtf8();
        m_password = server.password.trimmed().toUtf8();
        m_url = url;
        curl_easy_setopt(m_handle, CURLOPT_URL, m_url.constData());
        curl_easy_setopt(m_handle, CURLOPT_USERNAME, m_user.constData());
        curl_easy_setopt(m_handle, CURLOPT_PASSWORD, m_password.constData());
        curl_easy_setopt(m_handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(m_handle, CURLOPT_CONNECTTIMEOUT, 15L);
        // A transfer that stalls for a minute is given up instead of hanging.
        curl_easy_setopt(m_handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(m_handle, CURLOPT_LOW_SPEED_TIME, 60L);
        curl_easy_setopt(m_handle, CURLOPT_ERRORBUFFER, m_errorText);
        curl_easy_setopt(m_handle, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(m_handle, CURLOPT_XFERINFOFUNCTION, onProgress);
        curl_easy_setopt(m_handle, CURLOPT_XFERINFODATA, &progress);
        m_errorText[0] = 0;
    }
    ~Easy()
    {
        if (m_handle)
            curl_easy_cleanup(m_handle);
    }
    Easy(const Easy&) = delete;
    Easy& operator=(const Easy&) = delete;

    CURL* handle() const { return m_handle; }

    TransferResult perform(const QString& what)
    {
        const CURLcode code = curl_easy_perform(m_handle);
        if (code == CURLE_OK)
            return {true, {}};
        QString detail = QString::fromUtf8(m_errorText);
        if (detail.isEmpty())
            detail = QString::fromUtf8(curl_easy_strerror(code));
        return {false, what + QStringLiteral("：") + detail};
    }

private:
    CURL* m_handle;
    QByteArray m_url;
    QByteArray m_user;
    QByteArray m_password;
    char m_errorText[CURL_ERROR_SIZE];
};

} // namespace

CurlFileTransfer::CurlFileTransfer()
{
    initCurlOnce();
}

CurlFileTransfer::~CurlFileTransfer()
{
    {
        std::lock_guard lock(m_mutex);
        for (const auto& weak : m_running)
            if (auto channel = weak.lock())
                channel->cancel();
    }
    m_pool.waitForDone();
}

TransferResult CurlFileTransfer::putFile(const FtpSettings& server, const QString& localPath,
                                         const QString& remotePath, TransferChannel* channel)
{
    initCurlOnce();
    const QString what = QStringLiteral("上传失败");
    const Target target = targetOf(server, remotePath);
    if (!target.error.isEmpty())
        return {false, what + QStringLiteral("：") + target.error};
    QFile file(localPath);
    if (!file.open(QIODevice::ReadOnly))
        return {false, what + QStringLiteral("：") + file.errorString()};
    Progress progress{channel, {}, -1};
    Easy easy(server, target.url, progress);
    if (!easy.handle())
        return {false, what};
    curl_easy_setopt(easy.handle(), CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(easy.handle(), CURLOPT_READFUNCTION, readFromFile);
    curl_easy_setopt(easy.handle(), CURLOPT_READDATA, &file);
    curl_easy_setopt(easy.handle(), CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(file.size()));
    curl_easy_setopt(easy.handle(), CURLOPT_FTP_CREATE_MISSING_DIRS, static_cast<long>(CURLFTP_CREATE_DIR_RETRY));
    const TransferResult r = easy.perform(what);
    if (r.ok && channel)
        channel->progress(file.size(), file.size());
    return r;
}

TransferResult CurlFileTransfer::getFile(const FtpSettings& server, const QString& remotePath,
                                         const QString& localPath, TransferChannel* channel)
{
    initCurlOnce();
    const QString what = QStringLiteral("下载失败");
    const Target target = targetOf(server, remotePath);
    if (!target.error.isEmpty())
        return {false, what + QStringLiteral("：") + target.error};
    QDir().mkpath(QFileInfo(localPath).absolutePath());
    // Written to a temporary file beside the target and renamed over it
    // only when the whole file arrived: a failed download leaves the old
    // copy (or nothing), never a piece.
    QSaveFile out(localPath);
    if (!out.open(QIODevice::WriteOnly))
        return {false, what + QStringLiteral("：") + out.errorString()};
    Progress progress{channel, {}, -1};
    Easy easy(server, target.url, progress);
    if (!easy.handle())
        return {false, what};
    curl_easy_setopt(easy.handle(), CURLOPT_WRITEFUNCTION, writeToFile);
    curl_easy_setopt(easy.handle(), CURLOPT_WRITEDATA, &out);
    TransferResult r = easy.perform(what);
    if (!r.ok) {
        out.cancelWriting();
        return r;
    }
    if (!out.commit())
        return {false, what + QStringLiteral("：") + out.errorString()};
    if (channel) {
        const qint64 size = QFileInfo(localPath).size();
        channel->progress(size, size);
    }
    return r;
}

FileTransferJob* CurlFileTransfer::start(std::function<TransferResult(TransferChannel*)> work)
{
    auto* job = new FileTransferJob;
    std::shared_ptr<TransferChannel> channel = job->channel();
    {
        std::lock_guard lock(m_mutex);
        m_running.removeIf([](const std::weak_ptr<TransferChannel>& w) { return w.expired(); });
        m_running.append(channel);
    }
    m_pool.start([channel, work = std::move(work)] {
        TransferResult r = channel->cancelled() ? TransferResult{false, QStringLiteral("传输已取消")}
                                                : work(channel.get());
        channel->finish(r);
    });
    return job;
}

FileTransferJob* CurlFileTransfer::upload(const FtpSettings& server, const QString& localPath,
                                          const QString& remotePath)
{
    return start([=](TransferChannel* c) { return putFile(server, localPath, remotePath, c); });
}

FileTransferJob* CurlFileTransfer::download(const FtpSettings& server, const QString& remotePath,
                                            const QString& localPath)
{
    return start([=](TransferChannel* c) { return getFile(server, remotePath, localPath, c); });
}

} // namespace yq
