/*
 * Enciphers and deciphers texts with libsodium's secretbox and looks after the keys for it. A
 * helper picks its keys once, when it is made, so a company key set later reaches only helpers
 * made after that; the company key is shared by the whole process behind a mutex. Writing uses
 * m_key and the ENC2 form alone, while reading goes by the prefix: ENC1 texts to an HMAC-based
 * routine with m_formerKey, ENC2 texts to secretbox with m_key and then m_otherKey. Failures come
 * back as an empty text or key, which is also what an enciphered empty text deciphers to.
 */
#include "platform/CipherHelper.h"

#include "platform/ProgramSettings.h"
#include "platform/SodiumClient.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QMessageAuthenticationCode>
#include <QMutex>
#include <QtGlobal>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const QString kPrefix = QStringLiteral("ENC2:");
const QString kFormerPrefix = QStringLiteral("ENC1:");
constexpr int kFormerNonceSize = 16;
constexpr int kFormerTagSize = 16;
// The key every copy used to ship with. It is public; it only reads values written before the
// installation had a key of its own.
const QByteArray kFormerShippedKey = QByteArrayLiteral("Rallyon-Credential-Key-6.7");

// The stream is HMAC-SHA-256 over the nonce and a four-byte counter, 32 bytes a block, cut to the
// wanted length. For 40 bytes, counters 0 and 1 are used and the last 24 bytes dropped. The
// counter goes in with the machine's own byte order.
QByteArray formerKeyStream(const QByteArray& key, const QByteArray& nonce, int length)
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

// The decoded bytes are nonce (16), cipher, tag (16), so fewer than 32 are refused. The tag is
// checked over nonce and cipher before any deciphering; the suffixes "mac" and "enc" give tag and
// stream separate keys.
QString formerDecipher(const QByteArray& key, const QString& cipherText)
{
    const QByteArray raw = QByteArray::fromBase64(cipherText.mid(kFormerPrefix.size()).toLatin1());
    if (raw.size() < kFormerNonceSize + kFormerTagSize)
        return {};
    const QByteArray nonce = raw.left(kFormerNonceSize);
    QByteArray cipher = raw.mid(kFormerNonceSize, raw.size() - kFormerNonceSize - kFormerTagSize);
    const QByteArray tag = raw.right(kFormerTagSize);
    const QByteArray expected
        = QMessageAuthenticationCode::hash(nonce + cipher, key + "mac", QCryptographicHash::Sha256).left(kFormerTagSize);
    if (expected != tag)
        return {};
    const QByteArray stream = formerKeyStream(key + "enc", nonce, int(cipher.size()));
    for (qsizetype i = 0; i < cipher.size(); ++i)
        cipher[i] = char(cipher[i] ^ stream[i]);
    return QString::fromUtf8(cipher);
}

// 32 key bytes make 44 base64 characters, well within the 256 bytes read. A key of another length
// counts as none.
QByteArray readKeyFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray key = QByteArray::fromBase64(file.read(256).trimmed());
    return key.size() == crypto_secretbox_KEYBYTES ? key : QByteArray();
}

// Made beside the final name and linked in, so two programs starting at once end with one key.
QByteArray makeKeyFile(const SodiumClient& sodium, const QString& path)
{
    QByteArray key(crypto_secretbox_KEYBYTES, Qt::Uninitialized);
    sodium.randombytes_buf(key.data(), size_t(key.size()));
    const QByteArray temporary = QFile::encodeName(path + QStringLiteral(".%1.new").arg(getpid()));
    // O_EXCL fails if the temporary name already exists, and mode 0600 holds from creation, before
    // a key byte is written.
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return {};
    const QByteArray text = key.toBase64() + '\n';
    const bool written = ::write(fd, text.constData(), size_t(text.size())) == text.size() && ::fsync(fd) == 0;
    ::close(fd);
    // link fails when the final name exists, where a rename would replace it, so the first program
    // to get here wins. Linking only after a full write and fsync keeps a half-written key from
    // appearing under the final name.
    const bool linked = written && ::link(temporary.constData(), QFile::encodeName(path).constData()) == 0;
    ::unlink(temporary.constData());
    return linked ? key : readKeyFile(path);
}
} // namespace

QString CredentialKey::keyFilePath()
{
    return QFileInfo(ProgramSettings::userSettingsFile()).absolutePath() + QStringLiteral("/credential.key");
}

// The mutex lets one thread at a time read or make the file; makeKeyFile settles races with other
// processes. Nothing is cached, so each call reads the file again.
QByteArray CredentialKey::installationKey()
{
    static QMutex mutex;
    const QMutexLocker lock(&mutex);
    const SodiumClient* sodium = SodiumClient::get();
    if (!sodium)
        return {};
    const QString path = keyFilePath();
    const QString folder = QFileInfo(path).absolutePath();
    if (!QFileInfo::exists(folder)) {
        QDir().mkpath(folder);
        ::chmod(QFile::encodeName(folder).constData(), 0700);
    }
    QByteArray key = readKeyFile(path);
    // A key is made only when no file is there. An existing file that cannot be read, or holds a
    // key of the wrong length, is left alone: replacing it would make the values enciphered with
    // it unreadable.
    if (key.isEmpty() && !QFileInfo::exists(path))
        key = makeKeyFile(*sodium, path);
    if (!key.isEmpty())
        ::chmod(QFile::encodeName(path).constData(), 0600); // a copy placed by hand may be too open
    else
        qWarning("CredentialKey.installationKey: %s cannot be read or made", qPrintable(path));
    return key;
}

namespace {
// Guards heldCompanyKey; hold it for each use of that reference.
QMutex companyKeyMutex;
QByteArray& heldCompanyKey()
{
    static QByteArray key;
    return key;
}

QByteArray formerKey()
{
    return QCryptographicHash::hash(
        ProgramSettings::value(QStringLiteral("Security/CredentialKey"), kFormerShippedKey).toString().toUtf8(),
        QCryptographicHash::Sha256);
}
} // namespace

void CredentialKey::setCompanyKey(const QByteArray& key)
{
    const QMutexLocker lock(&companyKeyMutex);
    // A key of any length but 32 bytes is kept as none, so it clears the held key just as an empty
    // one does.
    heldCompanyKey() = key.size() == crypto_secretbox_KEYBYTES ? key : QByteArray();
}

QByteArray CredentialKey::newKey()
{
    const SodiumClient* sodium = SodiumClient::get();
    if (!sodium)
        return {};
    QByteArray key(crypto_secretbox_KEYBYTES, Qt::Uninitialized);
    sodium->randombytes_buf(key.data(), size_t(key.size()));
    return key;
}

QByteArray CredentialKey::companyKey()
{
    const QMutexLocker lock(&companyKeyMutex);
    return heldCompanyKey();
}

CipherHelper::CipherHelper()
    : m_key(CredentialKey::companyKey())
    , m_formerKey(formerKey())
{
    // Values written before the company had a key were enciphered with this installation's.
    if (m_key.isEmpty())
        m_key = CredentialKey::installationKey();
    else
        m_otherKey = CredentialKey::installationKey();
}

// m_otherKey stays empty, so values under the company key are not read by this helper.
CipherHelper::CipherHelper(InstallationOnly)
    : m_key(CredentialKey::installationKey())
    , m_formerKey(formerKey())
{
}

CipherHelper CipherHelper::forInstallation() { return CipherHelper(InstallationOnly{}); }

// A key of any length will do, as crypto_generichash condenses it to 32 bytes. Without libsodium
// m_key stays empty: encipher then gives nothing, but ENC1 texts can still be read.
CipherHelper::CipherHelper(const QByteArray& key)
    : m_formerKey(QCryptographicHash::hash(key, QCryptographicHash::Sha256))
{
    if (const SodiumClient* sodium = SodiumClient::get()) {
        m_key.resize(crypto_secretbox_KEYBYTES);
        sodium->crypto_generichash(reinterpret_cast<unsigned char*>(m_key.data()), size_t(m_key.size()),
                           reinterpret_cast<const unsigned char*>(key.constData()), size_t(key.size()), nullptr, 0);
    }
}

bool CipherHelper::isEnciphered(const QString& text)
{
    return text.startsWith(kPrefix) || text.startsWith(kFormerPrefix);
}

// Looks anywhere in the text, so a value embedded in a longer settings text is found too.
bool CipherHelper::holdsFormerForm(const QString& text) { return text.contains(kFormerPrefix); }

QString CipherHelper::encipher(const QString& plainText) const
{
    // Without a key nothing is written rather than a value anyone could read back.
    const SodiumClient* sodium = SodiumClient::get();
    if (!sodium || m_key.size() != crypto_secretbox_KEYBYTES)
        return {};
    const QByteArray plain = plainText.toUtf8();
    // Nonce (24 bytes), then MAC (16) and cipher: five bytes of text give 45 bytes, 60 characters
    // in base64.
    QByteArray out(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size(), Qt::Uninitialized);
    auto* nonce = reinterpret_cast<unsigned char*>(out.data());
    // A fresh nonce for each call: repeating one under the same key would break secretbox's
    // secrecy. It also makes equal texts encipher differently.
    sodium->randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    sodium->crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                                  reinterpret_cast<const unsigned char*>(plain.constData()), size_t(plain.size()),
                                  nonce, reinterpret_cast<const unsigned char*>(m_key.constData()));
    return kPrefix + QString::fromLatin1(out.toBase64());
}

QString CipherHelper::decipher(const QString& cipherText) const
{
    if (cipherText.startsWith(kFormerPrefix))
        return formerDecipher(m_formerKey, cipherText);
    if (!cipherText.startsWith(kPrefix))
        return {};
    const QByteArray raw = QByteArray::fromBase64(cipherText.mid(kPrefix.size()).toLatin1());
    const SodiumClient* sodium = SodiumClient::get();
    // Keeps the plain size below from going negative; an empty text takes exactly 40 bytes.
    if (!sodium || raw.size() < qsizetype(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES))
        return {};
    const auto* nonce = reinterpret_cast<const unsigned char*>(raw.constData());
    const qsizetype boxSize = raw.size() - crypto_secretbox_NONCEBYTES;
    QByteArray plain(boxSize - crypto_secretbox_MACBYTES, Qt::Uninitialized);
    // Opening verifies the MAC, so a wrong key fails instead of giving garbled text and the next
    // can be tried. The size test passes over an empty key.
    for (const QByteArray* key : {&m_key, &m_otherKey}) {
        if (key->size() == crypto_secretbox_KEYBYTES
            && sodium->crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()),
                                                  nonce + crypto_secretbox_NONCEBYTES, size_t(boxSize), nonce,
                                                  reinterpret_cast<const unsigned char*>(key->constData()))
                   == 0)
            return QString::fromUtf8(plain);
    }
    return {};
}
