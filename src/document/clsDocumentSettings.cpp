/*
 * Keeps a document's lock flag, ruler, grid and password hash, and decides whether a password or a
 * server key is accepted. While a document is read, setReadSignature stores the signature found
 * and the digest of the text it covers; verifyServerKey later recomputes the signature from that
 * digest and the key it is given. Texts in older layouts have their tags renamed to the present
 * names first, so that the same field readers serve them.
 */
#include "document/clsDocumentSettings.h"

#include "document/modBufferIO.h"
#include "util/modStoredText.h"
#include "platform/CipherHelper.h"
#include "platform/PasswordHash.h"
#include "platform/TaggedTextSerializer.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>

namespace {
const QString kCrLf = QStringLiteral("\r\n");
const QString kLockObjects = QStringLiteral("LockObjects");
const QString kPasswordHash = QStringLiteral("PasswordHash");
}

bool clsDocumentSettings::assignObject(const clsDocumentSettings* other)
{
    if (!other)
        return false;
    m_lockObjects = other->m_lockObjects;
    m_ruler.assignObject(other->m_ruler);
    m_grid.assignObject(other->m_grid);
    m_passwordHash = other->m_passwordHash;
    return true;
}

bool clsDocumentSettings::assignObject(const infPersistentObject& other)
{
    return assignObject(dynamic_cast<const clsDocumentSettings*>(&other));
}

bool clsDocumentSettings::isSameAs(const clsDocumentSettings* other) const
{
    return other && other->m_lockObjects == m_lockObjects && m_ruler.isSameAs(other->m_ruler)
        && m_grid.isSameAs(other->m_grid) && other->m_passwordHash == m_passwordHash;
}

void clsDocumentSettings::setRulerSettings(const RulerSettings* settings)
{
    // A null pointer puts the default settings back.
    m_ruler.assignObject(settings ? *settings : RulerSettings());
}

void clsDocumentSettings::setGridSettings(const clsGridSettings* settings)
{
    m_grid.assignObject(settings ? *settings : clsGridSettings());
}

void clsDocumentSettings::setPassword(const QString& password)
{
    // An empty password is stored as no hash at all rather than as the hash of an empty text, and
    // so removes the protection.
    m_passwordHash = password.isEmpty() ? QString() : PasswordHash::hash(password);
}

bool clsDocumentSettings::verifyPassword(const QString& password) const
{
    return !hasPassword() || PasswordHash::verify(m_passwordHash, password);
}

void clsDocumentSettings::setReadSignature(const QString& signature, const QByteArray& digest)
{
    m_readSignature = signature;
    m_readDigest = digest;
}

QByteArray clsDocumentSettings::digestOf(const QString& content)
{
    // The hash runs over the UTF-8 bytes, so a single changed space or line break in the content
    // gives another digest.
    return QCryptographicHash::hash(content.toUtf8(), QCryptographicHash::Sha256);
}

QString clsDocumentSettings::signDigest(const QString& key, const QByteArray& digest)
{
    // The result is an HMAC-SHA256 over the digest, written as 64 lowercase hex digits. Writing
    // and checking both come through here, so a change of form makes signatures in existing
    // documents fail.
    return QString::fromLatin1(
        QMessageAuthenticationCode::hash(digest, key.toUtf8(), QCryptographicHash::Sha256).toHex());
}

bool clsDocumentSettings::verifyServerKey(const QString& policyKey) const
{
    // A signature found in the text settles the matter alone; the comparison of plain keys at the
    // end is reached just for documents without one.
    if (!m_readSignature.isEmpty()) {
        if (policyKey.isEmpty())
            return false;
        const QByteArray expected = signDigest(policyKey, m_readDigest).toLatin1();
        const QByteArray stored = m_readSignature.toLatin1();
        // Compared in full whatever differs first, so the time taken tells nothing.
        if (expected.size() != stored.size())
            return false;
        char difference = 0;
        // Equal characters give 0 and differing ones leave bits behind that no later step clears:
        // 'a' against 'b' is 0x61 ^ 0x62 = 3. One mismatch anywhere therefore keeps the result
        // from being 0.
        for (qsizetype i = 0; i < expected.size(); ++i)
            difference |= char(expected.at(i) ^ stored.at(i));
        return difference == 0;
    }
    return m_serverKey.isEmpty() || m_serverKey == policyKey;
}

QString clsDocumentSettings::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeBoolean(kLockObjects, m_lockObjects) + m_ruler.writeObject() + kCrLf
                                          + m_grid.writeObject() + kCrLf + s.writeString(kPasswordHash, m_passwordHash)
                                          + kCrLf);
}

bool clsDocumentSettings::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    m_lockObjects = s.readBoolean(text, kLockObjects, false);
    m_ruler.readObject(text);
    m_grid.readObject(text);
    // The forms are tried from the present one back to the oldest. A hash is taken over as it
    // stands, while the older forms yield the password itself and pass through setPassword, which
    // hashes it.
    if (s.hasTag(text, kPasswordHash)) {
        m_passwordHash = s.readString(text, kPasswordHash);
    } else if (s.hasTag(text, QStringLiteral("PasswordEnc"))) {
        // Earlier files kept the password enciphered: it is read once and kept only as its hash.
        const QString stored = s.readString(text, QStringLiteral("PasswordEnc"));
        const QString password = CipherHelper().decipher(stored);
        // An empty result from a stored text that was not empty means that deciphering failed; the
        // hash then stays as it was instead of being cleared.
        if (!password.isEmpty() || stored.isEmpty())
            setPassword(password);
    } else {
        setPassword(modBufferIO::readDecipheredString(text, QStringLiteral("PASSWORD")));
    }
    // Earlier files kept the server key itself; it is read to check them and never written again.
    if (s.hasTag(text, QStringLiteral("ServerKeyEnc")))
        m_serverKey = CipherHelper().decipher(s.readString(text, QStringLiteral("ServerKeyEnc")));
    else
        m_serverKey = modBufferIO::readDecipheredString(text, QStringLiteral("ServerKey"));
    return true;
}

bool clsDocumentSettings::readObjectVerR5(QString& text)
{
    // The renaming must come before the reads below, which look for the present names. It also
    // changes the caller's text, so whatever is read from that text afterwards meets the new
    // names.
    text = modStoredText::renameR5Tag(text, QStringLiteral("PSDSM"), QStringLiteral("ScaleMode"));
    text = modStoredText::renameR5Tag(text, QStringLiteral("DLO"), kLockObjects);
    text = modStoredText::renameR5Tag(text, QStringLiteral("DRV"), QStringLiteral("RulerVisibility"));
    m_lockObjects = TaggedTextSerializer::instance().readBoolean(text, kLockObjects, false);
    m_ruler.readObject(text);
    return true;
}

bool clsDocumentSettings::readOldDOCSettings(QString& text)
{
    // The document size is renamed but not read here; the new name stays in the caller's text.
    text = modStoredText::renameR5Tag(text, QStringLiteral("DOCSIZE"), QStringLiteral("DocumentSize"));
    text = modStoredText::renameR5Tag(text, QStringLiteral("DOCFrul"), QStringLiteral("RulerVisibility"));
    m_ruler.readObject(text);
    return true;
}
