#include "platform/PasswordHash.h"

#include <sodium.h>

namespace {
bool isHash(const QString& text)
{
    return text.startsWith(QStringLiteral("$argon2id$")) && text.size() < int(crypto_pwhash_STRBYTES);
}

bool sodiumReady()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}
}

QString PasswordHash::hash(const QString& password)
{
    if (!sodiumReady())
        return {};
    const QByteArray bytes = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, bytes.constData(), quint64(bytes.size()), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0)
        return {};
    return QString::fromLatin1(out);
}

bool PasswordHash::verify(const QString& stored, const QString& password)
{
    if (!sodiumReady() || !isHash(stored))
        return false;
    const QByteArray hashText = stored.toLatin1();
    const QByteArray bytes = password.toUtf8();
    return crypto_pwhash_str_verify(hashText.constData(), bytes.constData(), quint64(bytes.size())) == 0;
}
