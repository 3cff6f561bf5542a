#include "seams/secret_box.h"

#include <sodium.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace yq {

SecretBox::SecretBox(QString keyFile) : m_keyFile(std::move(keyFile)) {}

QString SecretBox::defaultKeyFile()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(dir).filePath(QStringLiteral("yanqiao/secret.key"));
}

bool SecretBox::loadKey(bool create)
{
    if (m_key.size() == crypto_secretbox_KEYBYTES)
        return true;
    if (sodium_init() < 0)
        return false;
    QFile f(m_keyFile);
    if (f.open(QIODevice::ReadOnly)) {
        const QByteArray k = f.readAll();
        if (k.size() == crypto_secretbox_KEYBYTES) {
            m_key = k;
            return true;
        }
        return false; // a damaged key file is never overwritten
    }
    if (!create || QFileInfo::exists(m_keyFile))
        return false;
    QDir().mkpath(QFileInfo(m_keyFile).absolutePath());
    QByteArray k(crypto_secretbox_KEYBYTES, Qt::Uninitialized);
    crypto_secretbox_keygen(reinterpret_cast<unsigned char*>(k.data()));
    QSaveFile out(m_keyFile);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    out.write(k);
    if (!out.commit())
        return false;
    QFile::setPermissions(m_keyFile, QFile::ReadOwner | QFile::WriteOwner);
    m_key = k;
    return true;
}

QString SecretBox::seal(const QString& plain)
{
    if (!loadKey(true))
        return {};
    const QByteArray msg = plain.toUtf8();
    QByteArray out(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + msg.size(), Qt::Uninitialized);
    auto* nonce = reinterpret_cast<unsigned char*>(out.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(msg.constData()),
                          static_cast<unsigned long long>(msg.size()), nonce,
                          reinterpret_cast<const unsigned char*>(m_key.constData()));
    return kPrefix + QString::fromLatin1(out.toBase64());
}

std::optional<QString> SecretBox::open(const QString& line)
{
    if (!isSealed(line))
        return line;
    const auto decoded = QByteArray::fromBase64Encoding(line.mid(kPrefix.size()).toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    const QByteArray& data = *decoded;
    const int minSize = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    if (data.size() < minSize || !loadKey(false))
        return std::nullopt;
    const auto* nonce = reinterpret_cast<const unsigned char*>(data.constData());
    QByteArray plain(data.size() - minSize, Qt::Uninitialized);
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()), nonce + crypto_secretbox_NONCEBYTES,
                                   static_cast<unsigned long long>(data.size() - crypto_secretbox_NONCEBYTES), nonce,
                                   reinterpret_cast<const unsigned char*>(m_key.constData())) != 0)
        return std::nullopt;
    return QString::fromUtf8(plain);
}

} // namespace yq
