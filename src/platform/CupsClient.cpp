/*
 * Loads version 2 of the CUPS library once per process and resolves the header's list of calls
 * into one shared table. The first call that is missing ends the loading; from then on get answers
 * null, with the same reason for every caller, and does not try again.
 */
#include "platform/CupsClient.h"

#include "platform/AppLogger.h"

#include <QLibrary>

#include <mutex>

const CupsClient* CupsClient::get(QString* error)
{
    static CupsClient calls;
    static QString failure;
    static bool loaded = false;
    static std::once_flag once;
    std::call_once(once, [] {
        auto* library = new QLibrary(QStringLiteral("cups"), 2); // kept for the life of the process
        if (!library->load()) {
            failure = QStringLiteral("The printing system's client library could not be loaded: ") + library->errorString();
            AppLogger().writeLine(failure, llError);
            return;
        }
// decltype takes each pointer's type from the CUPS header, so table and declarations cannot drift
// apart.
#define RALLYON_CUPS_RESOLVE(name)                                                                             \
        calls.name = reinterpret_cast<decltype(&::name)>(library->resolve(#name));                             \
        if (!calls.name) {                                                                                     \
            failure = QStringLiteral("The printing system's client library has no " #name ".");                 \
            AppLogger().writeLine(failure, llError);                                                           \
            return;                                                                                            \
        }
        RALLYON_CUPS_CALLS(RALLYON_CUPS_RESOLVE)
#undef RALLYON_CUPS_RESOLVE
        loaded = true;
    });
    if (!loaded && error)
        *error = failure;
    return loaded ? &calls : nullptr;
}
