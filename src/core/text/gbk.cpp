#include "text/gbk.h"

#include <iconv.h>

#include <cerrno>

namespace yq {

namespace {

QByteArray convert(const QByteArray& in, const char* to, const char* from, const QByteArray& replacement)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return {};
    QByteArray out;
    out.reserve(in.size() * 2 + 4);
    char* src = const_cast<char*>(in.constData());
    size_t srcLeft = static_cast<size_t>(in.size());
    char buf[1024];
    while (srcLeft > 0) {
        char* dst = buf;
        size_t dstLeft = sizeof buf;
        const size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        out.append(buf, static_cast<qsizetype>(dst - buf));
        if (r == static_cast<size_t>(-1)) {
            if (errno == E2BIG)
                continue;
            // An unconvertible or broken sequence: put the replacement and skip it.
            out.append(replacement);
            const size_t skip = std::min<size_t>(srcLeft, from[0] == 'U' ? 2 : 1);
            src += skip;
            srcLeft -= skip;
        }
    }
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    iconv_close(cd);
    return out;
}

} // namespace

QByteArray toGbk(const QString& text)
{
    // UTF-16 in, one code unit (or surrogate pair half) skipped per failure.
    QByteArray in(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    return convert(in, "GBK", "UTF-16LE", QByteArray("?"));
}

QString fromGbk(const QByteArray& bytes)
{
    const QByteArray u = convert(bytes, "UTF-16LE", "GBK", QByteArray("\xFD\xFF", 2));
    return QString(reinterpret_cast<const QChar*>(u.constData()), u.size() / 2);
}

} // namespace yq
