#pragma once

#include <QString>

#include <sodium.h>

// libsodium's calls (password hashes, enciphered values). The library is opened on first use
// rather than linked: a start that hashes no password and enciphers nothing does not load it.
struct SodiumClient
{
#define RALLYON_SODIUM_CALLS(X)                                                                                \
    X(sodium_init) X(sodium_memzero) X(randombytes_buf) X(crypto_generichash) X(crypto_pwhash)               \
    X(crypto_pwhash_str) X(crypto_pwhash_str_verify) X(crypto_secretbox_easy) X(crypto_secretbox_open_easy) \
    X(crypto_aead_xchacha20poly1305_ietf_encrypt) X(crypto_aead_xchacha20poly1305_ietf_decrypt)
#define RALLYON_SODIUM_MEMBER(name) decltype(&::name) name = nullptr;
    RALLYON_SODIUM_CALLS(RALLYON_SODIUM_MEMBER)
#undef RALLYON_SODIUM_MEMBER

    // The loaded and initialised library; null (with the reason in *error) when it, one of its
    // calls or its initialisation is missing.
    static const SodiumClient* get(QString* error = nullptr);
};
