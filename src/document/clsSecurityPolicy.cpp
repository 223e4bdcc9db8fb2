/*
 * Copies the security policy and turns it into tagged text and back. The server key is plain in
 * memory and enciphered in the text. readObject leaves the enciphered form in a small cache beside
 * the key it belongs to, and writeObject reuses or renews that cache. The watermark picture and
 * the mask write nested blocks of their own.
 */
#include "document/clsSecurityPolicy.h"

#include "objects/clsPictureData.h"
#include "base/modClasses.h"
#include "document/modBufferIO.h"
#include "platform/CipherHelper.h"
#include "platform/TaggedTextSerializer.h"


namespace {
const QString kServerMark = QStringLiteral("ServerMark");
}

// Null gives false and changes nothing. The cached cipher text is not copied, because writeObject
// notices by itself when the cache belongs to a different key.
bool clsSecurityPolicy::assignObject(const clsSecurityPolicy* other)
{
    if (!other)
        return false;
    setSignWithServerKey(other->m_signWithServerKey);
    setServerKeySource(other->m_serverKeySource);
    setServerKey(other->m_serverKey);
    setOverlayServerMark(other->m_overlayServerMark);
    setServerMark(other->m_serverMark);
    setServerMarkOpacity(other->m_serverMarkOpacity);
    setServerMarkMaskProperties(&other->m_mask);
    return true;
}

bool clsSecurityPolicy::assignObject(const infPersistentObject& other)
{
    // An object of another class casts to null, so the overload above returns false.
    return assignObject(dynamic_cast<const clsSecurityPolicy*>(&other));
}

QString clsSecurityPolicy::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    // setServerKey does not touch the cache, so the comparison is what detects a new key. The
    // empty test covers a cache never filled or cleared by readObject.
    if (m_serverKeyEnc.isEmpty() || m_serverKeyEncFor != m_serverKey) {
        m_serverKeyEnc = CipherHelper().encipher(m_serverKey);
        m_serverKeyEncFor = m_serverKey;
    }
    return s.writeBlock(getSaveTag(), s.writeBoolean(QStringLiteral("SignWithServerKey"), m_signWithServerKey)
                                          + s.writeValue(QStringLiteral("ServerKeySource"), m_serverKeySource)
                                          + s.writeString(QStringLiteral("ServerKeyEnc"), m_serverKeyEnc)
                                          + s.writeBoolean(QStringLiteral("OverlayServerMark"), m_overlayServerMark)
                                          + clsPictureData::writePicture(kServerMark, m_serverMark)
                                          + s.writeValue(QStringLiteral("ServerMarkOpacity"), int(m_serverMarkOpacity))
                                          + m_mask.writeObject());
}

bool clsSecurityPolicy::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    // Accepts the whole tagged block or only its contents.
    const QString block = s.hasTag(text, getSaveTag()) ? s.readBlock(text, getSaveTag()) : text;
    // The picture and the mask are blocks of their own; the policy's items stand outside them.
    const QString own = s.withoutBlocks(block, {kServerMark, m_mask.getSaveTag()});
    m_signWithServerKey = s.readBoolean(own, QStringLiteral("SignWithServerKey"), false);
    m_serverKeySource = s.readInt(own, QStringLiteral("ServerKeySource"), ksObtainAutomatically);
    if (s.hasTag(own, QStringLiteral("ServerKeyEnc"))) {
        m_serverKeyEnc = s.readString(own, QStringLiteral("ServerKeyEnc"));
        m_serverKey = CipherHelper().decipher(m_serverKeyEnc);
        // Ties the cache to the key just read. Without this the next write would encipher again.
        m_serverKeyEncFor = m_serverKey;
        if (CipherHelper::holdsFormerForm(m_serverKeyEnc))
            m_serverKeyEnc.clear(); // written afresh under the installation's key
    } else
        m_serverKey = s.readString(own, QStringLiteral("ServerKey"));
    m_overlayServerMark = s.readBoolean(own, QStringLiteral("OverlayServerMark"), false);
    // Read from the full block, since own no longer holds the picture. A missing picture clears
    // the earlier one.
    m_serverMark = s.hasTag(block, kServerMark) ? clsPictureData::readPicture(block, kServerMark) : nullptr;
    // The setter clamps: a stored 250 becomes 100, a missing item gives 10.
    setServerMarkOpacity(s.readInt(own, QStringLiteral("ServerMarkOpacity"), 10));
    m_mask.readObject(block);
    return true;
}
