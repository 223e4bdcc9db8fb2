#pragma once

#include <QString>

// Enciphers the data of a two-dimensional barcode under a pass phrase: a key derived from the
// pass phrase by password hashing (argon2id, fresh salt), an authenticated cipher (XChaCha20-
// Poly1305), the output as base64 text of salt, nonce and cipher text. A reader with the pass
// phrase gets the data back; another pass phrase or a changed text fails.
namespace DataCipher {

// Empty text when the pass phrase is empty or enciphering fails.
QString encryptText(const QString& plainText, const QString& passPhrase);
// False when the text is not of this form or the pass phrase is not the one used.
bool decryptText(const QString& cipherText, const QString& passPhrase, QString& plainText);

} // namespace DataCipher
