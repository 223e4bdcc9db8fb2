#pragma once

#include <QByteArray>
#include <QString>

// Enciphers stored credentials with the installation's own key (see CredentialKey).
// Output: "ENC2:" + base64(nonce | secretbox). Texts of the earlier form "ENC1:" were enciphered
// with a key that every copy shared; they are still read, and the caller writes them back afresh.
class CipherHelper
{
public:
    CipherHelper();
    explicit CipherHelper(const QByteArray& key);

    QString encipher(const QString& plainText) const;
    // Empty text when the input is not an enciphered text of this key.
    QString decipher(const QString& cipherText) const;
    static bool isEnciphered(const QString& text);
    // The text holds a value of the earlier shared-key form: write it back under the own key.
    static bool holdsFormerForm(const QString& text);

private:
    QByteArray m_key;
    QByteArray m_formerKey;
};

// The key that enciphers this installation's stored credentials: 32 random bytes made at first
// use and kept in the user's settings folder, readable by the owner only. Several workstations
// that must read the same values share the file.
namespace CredentialKey {
QString keyFilePath();
// Empty when the key can neither be read nor made (reported).
QByteArray installationKey();
} // namespace CredentialKey
