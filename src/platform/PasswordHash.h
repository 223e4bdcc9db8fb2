#pragma once

#include <QString>

// Account passwords as salted slow hashes (argon2id). A stored hash is never turned back into
// the password: a password is checked by hashing it again with the stored salt and settings.
namespace PasswordHash {

// The storable hash of a password; empty text for an empty password or when hashing fails.
QString hash(const QString& password);
// True when the password matches the stored hash (false for an empty or foreign text).
bool verify(const QString& storedHash, const QString& password);
// Whether a stored text is a hash of this scheme (and not a legacy stored password).
bool isHash(const QString& text);

} // namespace PasswordHash
