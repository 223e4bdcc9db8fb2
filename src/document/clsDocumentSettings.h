#pragma once

#include "document/clsGridSettings.h"
#include "platform/RulerSettings.h"
#include "base/infPersistentObject.h"

#include <QByteArray>

// A document's settings beyond page and print: the object lock, the rulers and grid of its design
// window, its password and its tie to the company's security policy.
//
// The password is kept as a salted slow hash, in memory and in the file; it locks the document in
// the designer only. A document saved under a signing policy carries a signature of its content
// made with the server key, never the key: the document writes and checks it, this object holds
// the key to sign with and what was read.
class clsDocumentSettings : public infPersistentObject
{
public:
    // Copies the lock, rulers, grid and password; the server key and signature stay.
    bool assignObject(const clsDocumentSettings* other);
    bool assignObject(const infPersistentObject& other) override;
    bool isSameAs(const clsDocumentSettings* other) const;
    void setLockObjects(bool value) { m_lockObjects = value; }
    bool getLockObjects() const { return m_lockObjects; }
    // Copies the given settings; none resets them.
    void setRulerSettings(const RulerSettings* settings);
    RulerSettings& getRulerSettings() { return m_ruler; }
    const RulerSettings& getRulerSettings() const { return m_ruler; }
    void setGridSettings(const clsGridSettings* settings);
    clsGridSettings& getGridSettings() { return m_grid; }
    const clsGridSettings& getGridSettings() const { return m_grid; }

    // Empty text removes the password; any other is stored as its hash.
    void setPassword(const QString& password);
    bool hasPassword() const { return !m_passwordHash.isEmpty(); }
    bool verifyPassword(const QString& password) const;
    QString getPasswordHash() const { return m_passwordHash; }

    // The key the next write signs with (set from the policy before saving; an older document's
    // stored key is read into it). Empty: the document is written unsigned.
    void setServerKey(const QString& key) { m_serverKey = key; }
    QString getServerKey() const { return m_serverKey; }
    // The signature read with the document and the digest of the content it covers.
    void setReadSignature(const QString& signature, const QByteArray& digest);
    QString getReadSignature() const { return m_readSignature; }
    // Whether the document may open under a policy with this key: a signed document only when its
    // signature was made with the key, an older one only when its stored key equals it, any other.
    bool verifyServerKey(const QString& policyKey) const;
    bool isSigned() const { return !m_readSignature.isEmpty() || !m_serverKey.isEmpty(); }

    bool readObject(const QString& text) override;
    // Release-5 text: the markers are renamed in the caller's text, then the lock and rulers read.
    bool readObjectVerR5(QString& text);
    bool readOldDOCSettings(QString& text);
    QString writeObject() const override;
    QString getSaveTag() const override { return QStringLiteral("DocumentSettings"); }
    QString getClassName() const override { return QStringLiteral("clsDocumentSettings"); }

    // The signature of a content digest with a key: hexadecimal HMAC-SHA256.
    static QString signDigest(const QString& key, const QByteArray& digest);
    static QByteArray digestOf(const QString& content);

private:
    bool m_lockObjects = false;
    RulerSettings m_ruler;
    clsGridSettings m_grid;
    QString m_passwordHash;
    QString m_serverKey;
    QString m_readSignature;
    QByteArray m_readDigest;
};
