#include "platform/PasswordHash.h"

#include "platform/SodiumClient.h"

#include <QRegularExpression>

namespace {
// A stored hash names its own cost; one read from a file could ask for gigabytes of memory or
// hours of work. Only what this program writes passes, with room for a stronger setting.
bool costIsBounded(const QString& storedHash)
{
    static const QRegularExpression re(QStringLiteral("^\\$argon2id\\$v=19\\$m=(\\d{1,10}),t=(\\d{1,10}),p=(\\d{1,10})\\$"));
    const QRegularExpressionMatch m = re.match(storedHash);
    if (!m.hasMatch())
        return false;
    const qulonglong memoryKiB = m.captured(1).toULongLong();
    const qulonglong passes = m.captured(2).toULongLong();
    const qulonglong lanes = m.captured(3).toULongLong();
    return memoryKiB <= crypto_pwhash_MEMLIMIT_MODERATE / 1024 && passes >= 1
           && passes <= crypto_pwhash_OPSLIMIT_MODERATE && lanes == 1;
}
} // namespace

namespace PasswordHash {

QString hash(const QString& password)
{
    const SodiumClient* sodium = SodiumClient::get();
    if (password.isEmpty() || !sodium)
        return QString();
    const QByteArray plain = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (sodium->crypto_pwhash_str(out, plain.constData(), quint64(plain.size()), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                  crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0)
        return QString();
    return QString::fromLatin1(out);
}

bool verify(const QString& storedHash, const QString& password)
{
    const SodiumClient* sodium = SodiumClient::get();
    if (!isHash(storedHash) || !sodium || !costIsBounded(storedHash))
        return false;
    const QByteArray stored = storedHash.toLatin1();
    const QByteArray plain = password.toUtf8();
    return sodium->crypto_pwhash_str_verify(stored.constData(), plain.constData(), quint64(plain.size())) == 0;
}

bool isHash(const QString& text)
{
    return text.startsWith(QLatin1String("$argon2id$")) && text.size() < int(crypto_pwhash_STRBYTES);
}

} // namespace PasswordHash
