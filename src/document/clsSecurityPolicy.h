#pragma once

#include "platform/MaskProperties.h"
#include "platform/Picture.h"
#include "base/infPersistentObject.h"

// The server's document security policy: whether saved designs are signed with the server key,
// and whether a watermark picture is laid over every design at an opacity and with a mask colour.
// Kept inside the server configuration as the block "SecurityPolicy".
class clsSecurityPolicy : public infPersistentObject
{
public:
    enum ServerKeySource : int { ksObtainAutomatically = 0, ksCustomPhrase = 1 };

    // Copies every field through the setters: the picture is shared, the mask settings copied.
    bool assignObject(const clsSecurityPolicy* other);
    bool assignObject(const infPersistentObject& other) override;
    bool readObject(const QString& text) override;
    QString writeObject() const override;
    QString getSaveTag() const override { return QStringLiteral("SecurityPolicy"); }
    QString getClassName() const override { return QStringLiteral("clsSecurityPolicy"); }

    void setSignWithServerKey(bool value) { m_signWithServerKey = value; }
    bool getSignWithServerKey() const { return m_signWithServerKey; }
    void setServerKeySource(int source) { m_serverKeySource = source; }
    int getServerKeySource() const { return m_serverKeySource; }
    void setServerKey(const QString& key) { m_serverKey = key; }
    QString getServerKey() const { return m_serverKey; }
    void setOverlayServerMark(bool value) { m_overlayServerMark = value; }
    bool getOverlayServerMark() const { return m_overlayServerMark; }
    void setServerMark(const PicturePtr& picture) { m_serverMark = picture; }
    PicturePtr getServerMark() const { return m_serverMark; }
    // Clamped to 0 to 100.
    void setServerMarkOpacity(int opacity) { m_serverMarkOpacity = quint8(qBound(0, opacity, 100)); }
    quint8 getServerMarkOpacity() const { return m_serverMarkOpacity; }
    // Copies the given settings; none is ignored.
    void setServerMarkMaskProperties(const MaskProperties* mask)
    {
        if (mask)
            m_mask.assignObject(*mask);
    }
    MaskProperties& getServerMarkMaskProperties() { return m_mask; }
    const MaskProperties& getServerMarkMaskProperties() const { return m_mask; }

private:
    bool m_signWithServerKey = false;
    int m_serverKeySource = ksObtainAutomatically;
    QString m_serverKey;
    // The enciphered key as last read or written, reused while the key is unchanged, so an
    // unchanged policy writes the same text again.
    mutable QString m_serverKeyEnc;
    mutable QString m_serverKeyEncFor;
    bool m_overlayServerMark = false;
    PicturePtr m_serverMark;
    quint8 m_serverMarkOpacity = 10;
    MaskProperties m_mask;
};
