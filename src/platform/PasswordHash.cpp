#include "platform/PasswordHash.h"

#include <sodium.h>

namespace {
bool ready()
{
    static const bool initialised = sodium_init() >= 0;
    return initialised;
}
} // namespace

namespace PasswordHash {

QString hash(const QString& password)
{
    if (password.isEmpty() || !ready())
        return QString();
    const QByteArray plain = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, plain.constData(), quint64(plain.size()), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0)
        return QString();
    return QString::fromLatin1(out);
}

bool verify(const QString& storedHash, const QString& password)
{
    if (!isHash(storedHash) || !ready())
        return false;
    const QByteArray stored = storedHash.toLatin1();
    const QByteArray plain = password.toUtf8();
    return crypto_pwhash_str_verify(stored.constData(), plain.constData(), quint64(plain.size())) == 0;
}

bool isHash(const QString& text)
{
    return text.startsWith(QLatin1String("$argon2id$")) && text.size() < int(crypto_pwhash_STRBYTES);
}

} // namespace PasswordHash
