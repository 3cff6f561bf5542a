#pragma once

#include <QByteArray>
#include <QUrl>

#include <optional>

namespace yq {

// Fetches small files over HTTP (the hosted service's version and notice
// files, probe pages). Nullopt when nothing came back within the time limit.
class HttpGet {
public:
    virtual ~HttpGet() = default;
    virtual std::optional<QByteArray> get(const QUrl& url, int timeoutMs) = 0;
};

// The real fetch with Qt Network; waits in a local event loop.
class QtHttpGet : public HttpGet {
public:
    std::optional<QByteArray> get(const QUrl& url, int timeoutMs) override;
};

} // namespace yq
