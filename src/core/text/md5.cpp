#include "text/md5.h"

#include "text/gbk.h"

#include <QFile>

#include <cstring>

namespace yq {

namespace {

constexpr uint32_t kT[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

constexpr int kShift[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                            5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                            4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                            6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};

inline uint32_t rotl(uint32_t x, int c)
{
    return (x << c) | (x >> (32 - c));
}

} // namespace

void Md5::MD5Init()
{
    m_state = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    m_count = 0;
}

void Md5::transform(const unsigned char* block)
{
    uint32_t x[16];
    for (int i = 0; i < 16; ++i)
        x[i] = uint32_t(block[i * 4]) | uint32_t(block[i * 4 + 1]) << 8 | uint32_t(block[i * 4 + 2]) << 16 |
               uint32_t(block[i * 4 + 3]) << 24;
    uint32_t a = m_state[0], b = m_state[1], c = m_state[2], d = m_state[3];
    for (int i = 0; i < 64; ++i) {
        uint32_t f;
        int g;
        if (i < 16) {
            f = (b & c) | (~b & d);
            g = i;
        } else if (i < 32) {
            f = (b & d) | (c & ~d);
            g = (5 * i + 1) % 16;
        } else if (i < 48) {
            f = b ^ c ^ d;
            g = (3 * i + 5) % 16;
        } else {
            f = c ^ (b | ~d);
            g = (7 * i) % 16;
        }
        const uint32_t tmp = d;
        d = c;
        c = b;
        b = b + rotl(a + f + kT[i] + x[g], kShift[i]);
        a = tmp;
    }
    m_state[0] += a;
    m_state[1] += b;
    m_state[2] += c;
    m_state[3] += d;
}

void Md5::MD5Update(const QByteArray& bytes)
{
    const auto* input = reinterpret_cast<const unsigned char*>(bytes.constData());
    const size_t len = static_cast<size_t>(bytes.size());
    size_t index = static_cast<size_t>(m_count % 64);
    m_count += len;
    size_t i = 0;
    const size_t partLen = 64 - index;
    if (len >= partLen) {
        std::memcpy(&m_buffer[index], input, partLen);
        transform(m_buffer.data());
        for (i = partLen; i + 63 < len; i += 64)
            transform(input + i);
        index = 0;
    }
    std::memcpy(&m_buffer[index], input + i, len - i);
}

void Md5::MD5Final()
{
    const uint64_t bits = m_count * 8;
    const size_t index = static_cast<size_t>(m_count % 64);
    const size_t padLen = index < 56 ? 56 - index : 120 - index;
    QByteArray pad(static_cast<qsizetype>(padLen), '\0');
    pad[0] = static_cast<char>(0x80);
    MD5Update(pad);
    QByteArray length(8, '\0');
    for (int i = 0; i < 8; ++i)
        length[i] = static_cast<char>((bits >> (8 * i)) & 0xff);
    MD5Update(length);
}

QString Md5::GetValues() const
{
    QByteArray out;
    for (uint32_t w : m_state)
        for (int i = 0; i < 4; ++i)
            out.append(static_cast<char>((w >> (8 * i)) & 0xff));
    return QString::fromLatin1(out.toHex().toUpper());
}

QString Md5::Md5_String_Calc(const QString& source)
{
    MD5Init();
    MD5Update(toGbk(source));
    MD5Final();
    return GetValues();
}

QString Md5::Md5_File_Calc(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    MD5Init();
    while (!f.atEnd()) {
        const QByteArray chunk = f.read(1 << 16);
        if (chunk.isEmpty() && f.error() != QFileDevice::NoError)
            return {};
        MD5Update(chunk);
    }
    if (f.error() != QFileDevice::NoError)
        return {};
    MD5Final();
    return GetValues();
}

int32_t Md5::LongLeftRotate(int32_t& value, int32_t& bits)
{
    bits = bits % 32; // C++ keeps the sign of the dividend, as the rule wants
    if (bits >= 1)
        value = static_cast<int32_t>(rotl(static_cast<uint32_t>(value), bits));
    return value;
}

} // namespace yq
