#pragma once

#include <QByteArray>
#include <QString>

// Enciphers stored credentials. The key is the installation setting "Security/CredentialKey".
// Output: "ENC1:" + base64(nonce | ciphertext | tag); HMAC-SHA256 in counter mode with an HMAC tag.
class CipherHelper
{
public:
    CipherHelper();
    explicit CipherHelper(const QByteArray& key);

    QString encipher(const QString& plainText) const;
    // Empty text when the input is not an enciphered text of this key.
    QString decipher(const QString& cipherText) const;
    static bool isEnciphered(const QString& text);

private:
    QByteArray m_key;
};
