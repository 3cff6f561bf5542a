#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace yq {

// Protects a secret (the password line of the connection settings files)
// with a key kept in a file only this user can read.
class SecretBox {
public:
    // The key lives in keyFile; it is made on first use with mode 0600.
    explicit SecretBox(QString keyFile);
    // The default key file in the user's configuration folder.
    static QString defaultKeyFile();

    static inline const QString kPrefix = QStringLiteral("enc1:");

    // "enc1:" followed by the sealed text; empty when no key could be had.
    QString seal(const QString& plain);
    // A line with the prefix is opened (nullopt when it cannot be); a line
    // without it is a plain value written before protection was in use.
    std::optional<QString> open(const QString& line);

    static bool isSealed(const QString& line) { return line.startsWith(kPrefix); }

private:
    bool loadKey(bool create);

    QString m_keyFile;
    QByteArray m_key;
};

} // namespace yq
