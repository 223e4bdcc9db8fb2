/*
 * Turns text into a base64 block that the same pass phrase opens again, and back. Both directions
 * take their functions from SodiumClient and get the key through deriveKey, so they must agree on
 * its limits, on the field order (prefix, salt, nonce, cipher text with tag) and on the prefix as
 * additional data. Nothing is kept between calls: salt and nonce travel inside the block.
 */
#include "platform/DataCipher.h"

#include "platform/SodiumClient.h"

#include <QByteArray>

namespace DataCipher {
namespace {

// Marks the format and is authenticated as additional data too, so changing it makes earlier texts
// fail to open.
const QByteArray kPrefix = QByteArrayLiteral("R2D1");

// Interactive limits: the key is derived at every drawing of a record.
bool deriveKey(const SodiumClient& sodium, const QByteArray& passPhrase, const unsigned char* salt, unsigned char* key)
{
    // The limits and the algorithm are not stored in the output: changing one gives another key,
    // and earlier texts no longer open.
    return sodium.crypto_pwhash(key, crypto_aead_xchacha20poly1305_ietf_KEYBYTES, passPhrase.constData(),
                                quint64(passPhrase.size()), salt, crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13)
           == 0;
}

} // namespace

QString encryptText(const QString& plainText, const QString& passPhrase)
{
    const SodiumClient* sodium = SodiumClient::get();
    if (passPhrase.isEmpty() || !sodium)
        return {};
    const QByteArray phrase = passPhrase.toUtf8();
    const QByteArray plain = plainText.toUtf8();
    // The exact size, filled in place below: "hello" takes 4 + 16 + 24 + 5 + 16 = 65 bytes, or 88
    // base64 characters. An empty text still takes 60 bytes, so an empty result means failure.
    QByteArray out(kPrefix.size() + crypto_pwhash_SALTBYTES + crypto_aead_xchacha20poly1305_ietf_NPUBBYTES
                       + plain.size() + crypto_aead_xchacha20poly1305_ietf_ABYTES,
                   Qt::Uninitialized);
    auto* p = reinterpret_cast<unsigned char*>(out.data());
    memcpy(p, kPrefix.constData(), size_t(kPrefix.size()));
    unsigned char* salt = p + kPrefix.size();
    unsigned char* nonce = salt + crypto_pwhash_SALTBYTES;
    unsigned char* cipher = nonce + crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
    sodium->randombytes_buf(salt, crypto_pwhash_SALTBYTES);
    sodium->randombytes_buf(nonce, crypto_aead_xchacha20poly1305_ietf_NPUBBYTES);
    unsigned char key[crypto_aead_xchacha20poly1305_ietf_KEYBYTES];
    if (!deriveKey(*sodium, phrase, salt, key))
        return {};
    unsigned long long written = 0;
    const int rc = sodium->crypto_aead_xchacha20poly1305_ietf_encrypt(
        cipher, &written, reinterpret_cast<const unsigned char*>(plain.constData()), quint64(plain.size()),
        reinterpret_cast<const unsigned char*>(kPrefix.constData()), quint64(kPrefix.size()), nullptr, nonce, key);
    // Wiped before rc is looked at, so both outcomes of the cipher call pass here.
    sodium->sodium_memzero(key, sizeof key);
    if (rc != 0)
        return {};
    return QString::fromLatin1(out.toBase64());
}

bool decryptText(const QString& cipherText, const QString& passPhrase, QString& plainText)
{
    plainText.clear();
    const SodiumClient* sodium = SodiumClient::get();
    if (passPhrase.isEmpty() || !sodium)
        return false;
    // Decoding skips characters outside the base64 alphabet and reports no error; the checks after
    // it do the rejecting.
    const QByteArray in = QByteArray::fromBase64(cipherText.trimmed().toLatin1());
    const qsizetype head = kPrefix.size() + crypto_pwhash_SALTBYTES + crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
    // The shortest block is 44 + 16 = 60 bytes; this also keeps the subtraction of the tag length
    // below from wrapping.
    if (in.size() < head + qsizetype(crypto_aead_xchacha20poly1305_ietf_ABYTES) || !in.startsWith(kPrefix))
        return false;
    const auto* p = reinterpret_cast<const unsigned char*>(in.constData());
    const unsigned char* salt = p + kPrefix.size();
    const unsigned char* nonce = salt + crypto_pwhash_SALTBYTES;
    const unsigned char* cipher = nonce + crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
    const quint64 cipherLength = quint64(in.size() - head);
    unsigned char key[crypto_aead_xchacha20poly1305_ietf_KEYBYTES];
    if (!deriveKey(*sodium, passPhrase.toUtf8(), salt, key))
        return false;
    QByteArray plain(qsizetype(cipherLength - crypto_aead_xchacha20poly1305_ietf_ABYTES), Qt::Uninitialized);
    unsigned long long length = 0;
    const int rc = sodium->crypto_aead_xchacha20poly1305_ietf_decrypt(
        reinterpret_cast<unsigned char*>(plain.data()), &length, nullptr, cipher, cipherLength,
        reinterpret_cast<const unsigned char*>(kPrefix.constData()), quint64(kPrefix.size()), nonce, key);
    sodium->sodium_memzero(key, sizeof key);
    if (rc != 0)
        return false;
    // The tag has matched here. An empty text is a valid result, so callers must go by the return
    // value.
    plain.truncate(qsizetype(length));
    plainText = QString::fromUtf8(plain);
    return true;
}

} // namespace DataCipher
