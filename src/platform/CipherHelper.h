#pragma once

#include <QByteArray>
#include <QString>

// Enciphers stored credentials with the installation's own key (see CredentialKey).
// Output: "ENC2:" + base64(nonce | secretbox). Texts of the earlier form "ENC1:" were enciphered
// with a key that every copy shared; they are still read, and the caller writes them back afresh.
class CipherHelper
{
public:
    // Enciphers with the company key while a company database has given one (values that every
    // workstation of the company reads), else with the installation's key; deciphers with either.
    CipherHelper();
    explicit CipherHelper(const QByteArray& key);
    // Values kept on this workstation only (the client database): the installation's key.
    static CipherHelper forInstallation();

    QString encipher(const QString& plainText) const;
    // Empty text when the input is not an enciphered text of this key.
    QString decipher(const QString& cipherText) const;
    static bool isEnciphered(const QString& text);
    // The text holds a value of the earlier shared-key form: write it back under the own key.
    static bool holdsFormerForm(const QString& text);

private:
    struct InstallationOnly {};
    explicit CipherHelper(InstallationOnly);

    QByteArray m_key;
    QByteArray m_otherKey; // also tried when deciphering
    QByteArray m_formerKey;
};

// The key that enciphers this installation's stored credentials: 32 random bytes made at first
// use and kept in the user's settings folder, readable by the owner only. Several workstations
// that must read the same values share the file.
namespace CredentialKey {
QString keyFilePath();
// Empty when the key can neither be read nor made (reported).
QByteArray installationKey();
// The key held in the company database, shared by its workstations; installed when the company
// database opens (an empty key removes it). Never written to a file or a log.
void setCompanyKey(const QByteArray& key);
// 32 fresh random bytes for a new company key.
QByteArray newKey();
QByteArray companyKey();
} // namespace CredentialKey
