#include "office/ftp/ftp_browser.h"

#include <QFile>
#include <QUrl>

#include <curl/curl.h>

#include <mutex>

namespace yq::office {

namespace {

void initCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t toBuffer(char* data, size_t size, size_t count, void* out)
{
    static_cast<QByteArray*>(out)->append(data, qsizetype(size * count));
    return size * count;
}

size_t discard(char*, size_t size, size_t count, void*)
{
    return size * count;
}

size_t toFile(char* data, size_t size, size_t count, void* out)
{
    const qint64 n = static_cast<QFile*>(out)->write(data, qint64(size * count));
    return n < 0 ? 0 : size_t(n);
}

size_t fromFile(char* data, size_t size, size_t count, void* in)
{
    const qint64 n = static_cast<QFile*>(in)->read(data, qint64(size * count));
    return n < 0 ? CURL_READFUNC_ABORT : size_t(n);
}

int onProgress(void* p, curl_off_t dltotal, curl_off_t dlnow, curl_off_t ultotal, curl_off_t ulnow)
{
    const auto* progress = static_cast<const FtpBrowser::Progress*>(p);
    if (!progress || !*progress)
        return 0;
    const bool up = ultotal > 0 || ulnow > 0;
    return (*progress)(up ? ulnow : dlnow, up ? ultotal : dltotal) ? 0 : 1;
}

// One request with the settings every request shares.
class Request {
public:
    Request(const FtpServer& s, const QByteArray& url) : m_handle(curl_easy_init()), m_url(url)
    {
        m_user = s.user.toUtf8();
        m_password = s.password.toUtf8();
        m_error[0] = 0;
        if (!m_handle)
            return;
        curl_easy_setopt(m_handle, CURLOPT_URL, m_url.constData());
        curl_easy_setopt(m_handle, CURLOPT_USERNAME, m_user.constData());
        curl_easy_setopt(m_handle, CURLOPT_PASSWORD, m_password.constData());
        curl_easy_setopt(m_handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(m_handle, CURLOPT_CONNECTTIMEOUT, 15L);
        curl_easy_setopt(m_handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(m_handle, CURLOPT_LOW_SPEED_TIME, 60L);
        curl_easy_setopt(m_handle, CURLOPT_ERRORBUFFER, m_error);
        // Header lines of requests without a body are not for anyone's screen.
        curl_easy_setopt(m_handle, CURLOPT_WRITEFUNCTION, discard);
        if (!s.passive)
            curl_easy_setopt(m_handle, CURLOPT_FTPPORT, "-");
    }
    ~Request()
    {
        if (m_handle)
            curl_easy_cleanup(m_handle);
        if (m_quote)
            curl_slist_free_all(m_quote);
    }
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;

    CURL* handle() const { return m_handle; }
    void quote(const QStringList& commands)
    {
        for (const QString& c : commands)
            m_quote = curl_slist_append(m_quote, c.toUtf8().constData());
        curl_easy_setopt(m_handle, CURLOPT_QUOTE, m_quote);
    }
    FtpReply perform()
    {
        if (!m_handle)
            return {false, QStringLiteral("无法建立FTP连接"), -1};
        const CURLcode code = curl_easy_perform(m_handle);
        if (code == CURLE_OK)
            return {true, {}, 0};
        long response = 0;
        curl_easy_getinfo(m_handle, CURLINFO_RESPONSE_CODE, &response);
        QString text = QString::fromUtf8(m_error);
        if (text.isEmpty())
            text = QString::fromUtf8(curl_easy_strerror(code));
        return {false, text, response ? int(response) : int(code)};
    }

private:
    CURL* m_handle;
    QByteArray m_url;
    QByteArray m_user;
    QByteArray m_password;
    curl_slist* m_quote = nullptr;
    char m_error[CURL_ERROR_SIZE];
};

FtpReply badName(const QString& name)
{
    return {false, QStringLiteral("名称无效：") + name, -1};
}

} // namespace

FtpBrowser::FtpBrowser(FtpServer server) : m_server(std::move(server))
{
    initCurlOnce();
}

QByteArray FtpBrowser::urlOf(const QString& folder, const QString& name) const
{
    QUrl base;
    base.setScheme(QStringLiteral("ftp"));
    base.setHost(m_server.host);
    base.setPort(m_server.port);
    QByteArray path = "/";
    for (const QString& part : folder.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        path += QUrl::toPercentEncoding(part) + '/';
    if (!name.isEmpty())
        path += QUrl::toPercentEncoding(name);
    return base.toEncoded() + path;
}

FtpReply FtpBrowser::connect()
{
    Request r(m_server, urlOf(QStringLiteral("/")));
    curl_easy_setopt(r.handle(), CURLOPT_NOBODY, 1L);
    return r.perform();
}

FtpReply FtpBrowser::list(const QString& folder, QList<RemoteItem>* items)
{
    for (const QString& folderPart : folder.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        if (!cleanRemoteName(folderPart))
            return badName(folderPart);
    QByteArray text;
    {
        Request r(m_server, urlOf(folder));
        curl_easy_setopt(r.handle(), CURLOPT_CUSTOMREQUEST, "MLSD");
        curl_easy_setopt(r.handle(), CURLOPT_WRITEFUNCTION, toBuffer);
        curl_easy_setopt(r.handle(), CURLOPT_WRITEDATA, &text);
        const FtpReply reply = r.perform();
        if (reply.ok) {
            *items = parseMlsd(text);
            return reply;
        }
    }
    // Servers without MLSD: the classic listing.
    text.clear();
    Request r(m_server, urlOf(folder));
    curl_easy_setopt(r.handle(), CURLOPT_WRITEFUNCTION, toBuffer);
    curl_easy_setopt(r.handle(), CURLOPT_WRITEDATA, &text);
    const FtpReply reply = r.perform();
    if (reply.ok)
        *items = parseUnixList(text);
    return reply;
}

// Quoted commands run in the login folder, before any change of folder:
// they name their target from there.
FtpReply FtpBrowser::quote(const QString& folder, const QStringList& commands)
{
    Request r(m_server, urlOf(QStringLiteral("/")));
    curl_easy_setopt(r.handle(), CURLOPT_NOBODY, 1L);
    r.quote(commands);
    return r.perform();
}

std::optional<QString> FtpBrowser::pathOf(const QString& folder, const QString& name) const
{
    QStringList parts;
    for (const QString& part : folder.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (!cleanRemoteName(part))
            return std::nullopt;
        parts << part;
    }
    const auto clean = cleanRemoteName(name);
    if (!clean)
        return std::nullopt;
    parts << *clean;
    return parts.join(QLatin1Char('/'));
}

FtpReply FtpBrowser::command(const char* verb, const QString& folder, const QString& name)
{
    const auto path = pathOf(folder, name);
    return path ? quote(folder, {QString::fromLatin1(verb) + QLatin1Char(' ') + *path}) : badName(name);
}

FtpReply FtpBrowser::makeFolder(const QString& folder, const QString& name)
{
    return command("MKD", folder, name);
}

FtpReply FtpBrowser::removeFolder(const QString& folder, const QString& name)
{
    return command("RMD", folder, name);
}

FtpReply FtpBrowser::deleteFile(const QString& folder, const QString& name)
{
    return command("DELE", folder, name);
}

FtpReply FtpBrowser::rename(const QString& folder, const QString& from, const QString& to)
{
    const auto a = pathOf(folder, from);
    const auto b = pathOf(folder, to);
    if (!a || !b)
        return badName(a ? to : from);
    return quote(folder, {QStringLiteral("RNFR ") + *a, QStringLiteral("RNTO ") + *b});
}

FtpReply FtpBrowser::fileSize(const QString& folder, const QString& name, qint64* size)
{
    *size = -1;
    const auto clean = cleanRemoteName(name);
    if (!clean)
        return badName(name);
    Request r(m_server, urlOf(folder, *clean));
    curl_easy_setopt(r.handle(), CURLOPT_NOBODY, 1L);
    const FtpReply reply = r.perform();
    curl_off_t length = -1;
    if (reply.ok && curl_easy_getinfo(r.handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK)
        *size = length;
    return reply;
}

FtpReply FtpBrowser::upload(const QString& localPath, const QString& folder, const QString& name, qint64 from,
                            const Progress& progress)
{
    const auto clean = cleanRemoteName(name);
    if (!clean)
        return badName(name);
    QFile file(localPath);
    if (!file.open(QIODevice::ReadOnly) || (from > 0 && !file.seek(from)))
        return {false, file.errorString(), -1};
    Request r(m_server, urlOf(folder, *clean));
    curl_easy_setopt(r.handle(), CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(r.handle(), CURLOPT_READFUNCTION, fromFile);
    curl_easy_setopt(r.handle(), CURLOPT_READDATA, &file);
    curl_easy_setopt(r.handle(), CURLOPT_INFILESIZE_LARGE, curl_off_t(file.size() - from));
    if (from > 0)
        curl_easy_setopt(r.handle(), CURLOPT_APPEND, 1L);
    curl_easy_setopt(r.handle(), CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(r.handle(), CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(r.handle(), CURLOPT_XFERINFODATA, &progress);
    return r.perform();
}

FtpReply FtpBrowser::download(const QString& folder, const QString& name, const QString& localPath, qint64 from,
                              const Progress& progress)
{
    const auto clean = cleanRemoteName(name);
    if (!clean)
        return badName(name);
    QFile file(localPath);
    if (!file.open(from > 0 ? QIODevice::Append : QIODevice::WriteOnly | QIODevice::Truncate))
        return {false, file.errorString(), -1};
    Request r(m_server, urlOf(folder, *clean));
    curl_easy_setopt(r.handle(), CURLOPT_WRITEFUNCTION, toFile);
    curl_easy_setopt(r.handle(), CURLOPT_WRITEDATA, &file);
    if (from > 0)
        curl_easy_setopt(r.handle(), CURLOPT_RESUME_FROM_LARGE, curl_off_t(from));
    curl_easy_setopt(r.handle(), CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(r.handle(), CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(r.handle(), CURLOPT_XFERINFODATA, &progress);
    return r.perform();
}

} // namespace yq::office
