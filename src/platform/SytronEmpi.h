#pragma once

#include <functional>

// The magnetic-stripe encryption of the Sytron EMPI library, loaded when the library is
// installed ("SytronEmpi"); without it every encryption fails.
namespace SytronEmpi {
// Fills at least 12 bytes of a 13-byte buffer; 0 on success.
using Encryptor = std::function<int(int first, int second, unsigned char* buffer)>;
int encrypt(int first, int second, unsigned char* buffer);
// Stands in for the library (tests); none: the library again.
void setEncryptor(Encryptor encryptor);
}
