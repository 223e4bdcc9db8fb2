#pragma once

#include <QString>

// Salted slow hashes of passwords (argon2id): a stored hash proves a password without holding it.
class PasswordHash
{
public:
    // The hash text to store, salt and cost included; empty text when hashing failed.
    static QString hash(const QString& password);
    // True when the password is the one the stored hash was made from.
    static bool verify(const QString& stored, const QString& password);
};
