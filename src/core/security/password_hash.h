#pragma once

#include <QString>

namespace yq {

// Passwords are kept only as salted one-way hashes (libsodium's
// crypto_pwhash_str form, "$argon2id$…").
QString hashPassword(const QString& password);

// True when stored is a hash of our form rather than a legacy plain value.
bool isPasswordHash(const QString& stored);

// Checks a typed password against a stored value. A legacy plain value is
// compared as it stands; needsRehash then tells the caller to store a hash.
bool verifyPassword(const QString& typed, const QString& stored, bool* needsRehash = nullptr);

} // namespace yq
