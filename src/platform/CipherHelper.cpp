#include "platform/CipherHelper.h"

#include "platform/ProgramSettings.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

namespace {
const QString kPrefix = QStringLiteral("ENC1:");
constexpr int kNonceSize = 16;
constexpr int kTagSize = 16;

QByteArray keyStream(const QByteArray& key, const QByteArray& nonce, int length)
{
    QByteArray stream;
    quint32 counter = 0;
    while (stream.size() < length) {
        QByteArray block = nonce;
        block.append(reinterpret_cast<const char*>(&counter), sizeof counter);
        stream += QMessageAuthenticationCode::hash(block, key, QCryptographicHash::Sha256);
        ++counter;
    }
    return stream.left(length);
}
}

CipherHelper::CipherHelper()
    : CipherHelper(ProgramSettings::value(QStringLiteral("Security/CredentialKey")).toString().toUtf8())
{
}

CipherHelper::CipherHelper(const QByteArray& key)
    : m_key(QCryptographicHash::hash(key, QCryptographicHash::Sha256))
{
}

bool CipherHelper::isEnciphered(const QString& text) { return text.startsWith(kPrefix); }

QString CipherHelper::encipher(const QString& plainText) const
{
    QByteArray nonce(kNonceSize, Qt::Uninitialized);
    for (char& c : nonce)
        c = char(QRandomGenerator::system()->bounded(256));
    const QByteArray plain = plainText.toUtf8();
    QByteArray cipher = plain;
    const QByteArray stream = keyStream(m_key + "enc", nonce, int(plain.size()));
    for (qsizetype i = 0; i < cipher.size(); ++i)
        cipher[i] = char(cipher[i] ^ stream[i]);
    const QByteArray tag =
        QMessageAuthenticationCode::hash(nonce + cipher, m_key + "mac", QCryptographicHash::Sha256).left(kTagSize);
    return kPrefix + QString::fromLatin1((nonce + cipher + tag).toBase64());
}

QString CipherHelper::decipher(const QString& cipherText) const
{
    if (!isEnciphered(cipherText))
        return {};
    const QByteArray raw = QByteArray::fromBase64(cipherText.mid(kPrefix.size()).toLatin1());
    if (raw.size() < kNonceSize + kTagSize)
        return {};
    const QByteArray nonce = raw.left(kNonceSize);
    QByteArray cipher = raw.mid(kNonceSize, raw.size() - kNonceSize - kTagSize);
    const QByteArray tag = raw.right(kTagSize);
    const QByteArray expected =
        QMessageAuthenticationCode::hash(nonce + cipher, m_key + "mac", QCryptographicHash::Sha256).left(kTagSize);
    if (expected != tag)
        return {};
    const QByteArray stream = keyStream(m_key + "enc", nonce, int(cipher.size()));
    for (qsizetype i = 0; i < cipher.size(); ++i)
        cipher[i] = char(cipher[i] ^ stream[i]);
    return QString::fromUtf8(cipher);
}
