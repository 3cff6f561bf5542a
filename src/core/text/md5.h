#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

namespace yq {

// The MD5 digest of RFC 1321, as the web application's login token needs it:
// texts are hashed over their GBK bytes and the digest is written as 32
// upper-case hexadecimal digits. Byte counts are 64-bit, so there is no
// size limit.
class Md5 {
public:
    // The digest of a text's GBK bytes.
    QString Md5_String_Calc(const QString& source);
    // The digest of a file's bytes; empty when the file can't be read.
    QString Md5_File_Calc(const QString& path);

    void MD5Init();
    void MD5Update(const QByteArray& bytes);
    void MD5Final();
    // The state as 32 upper-case hex digits; after MD5Final the digest.
    QString GetValues() const;

    // A state word as signed decimal text.
    QString RegisterA() const { return QString::number(static_cast<int32_t>(m_state[0])); }
    QString RegisterB() const { return QString::number(static_cast<int32_t>(m_state[1])); }
    QString RegisterC() const { return QString::number(static_cast<int32_t>(m_state[2])); }
    QString RegisterD() const { return QString::number(static_cast<int32_t>(m_state[3])); }

    // Rotates value left by bits mod 32 (the remainder keeps the sign of
    // bits and is written back); a remainder of 0 or below leaves value as it is.
    static int32_t LongLeftRotate(int32_t& value, int32_t& bits);

private:
    void transform(const unsigned char* block);

    std::array<uint32_t, 4> m_state{};
    uint64_t m_count = 0;
    std::array<unsigned char, 64> m_buffer{};
};

} // namespace yq
