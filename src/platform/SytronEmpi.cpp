/*
 * Passes the call to the function set by setEncryptor, or, when none is set, to EmpiEncrypt from
 * the library.
 */
#include "platform/SytronEmpi.h"

#include <QLibrary>

namespace SytronEmpi {
namespace {

SytronEmpi::Encryptor& installed()
{
    static Encryptor encryptor;
    return encryptor;
}

} // namespace

int encrypt(int first, int second, unsigned char* buffer)
{
    if (installed())
        return installed()(first, second, buffer);
    using Function = int (*)(int, int, unsigned char*);
    // Resolved once, at the first call that gets here; a failed look-up is kept too and gives -1.
    static const Function function = reinterpret_cast<Function>(QLibrary::resolve(QStringLiteral("SytronEmpi"), "EmpiEncrypt"));
    return function ? function(first, second, buffer) : -1;
}

void setEncryptor(Encryptor encryptor) { installed() = std::move(encryptor); }

} // namespace SytronEmpi
