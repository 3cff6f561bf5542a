#include "security/password_hash.h"

#include <sodium.h>

#include <QByteArray>

namespace yq {

namespace {

bool sodiumReady()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

} // namespace

QString hashPassword(const QString& password)
{
    if (!sodiumReady())
        return {};
    const QByteArray pw = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, pw.constData(), static_cast<unsigned long long>(pw.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return {};
    return QString::fromLatin1(out);
}

bool isPasswordHash(const QString& stored)
{
    return stored.startsWith(QLatin1String("$argon2"));
}

bool verifyPassword(const QString& typed, const QString& stored, bool* needsRehash)
{
    if (needsRehash)
        *needsRehash = false;
    if (isPasswordHash(stored)) {
        if (!sodiumReady())
            return false;
        const QByteArray h = stored.toLatin1();
        const QByteArray pw = typed.toUtf8();
        return crypto_pwhash_str_verify(h.constData(), pw.constData(),
                                        static_cast<unsigned long long>(pw.size())) == 0;
    }
    if (typed != stored)
        return false;
    if (needsRehash)
        *needsRehash = true;
    return true;
}

} // namespace yq
