/*
 * Opens libsodium at run time and hands out one shared table of its functions. The first get()
 * loads the library, resolves each listed call and initialises it, in that order; later calls
 * reuse the outcome. A failure is final for the process: it is logged once, and every later get()
 * returns null with the same reason.
 */
#include "platform/SodiumClient.h"

#include "platform/AppLogger.h"

#include <QLibrary>

#include <mutex>

const SodiumClient* SodiumClient::get(QString* error)
{
    static SodiumClient calls;
    static QString failure;
    static bool loaded = false;
    static std::once_flag once;
    std::call_once(once, [] {
        // The file the build linked against; kept loaded for the life of the process.
        auto* library = new QLibrary(QStringLiteral(RALLYON_SODIUM_NAME), QStringLiteral(RALLYON_SODIUM_VERSION));
        if (!library->load()) {
            failure = QStringLiteral("The cipher library could not be loaded: ") + library->errorString();
            AppLogger().writeLine(failure, llError);
            return;
        }
// The return leaves the lambda at the first missing name, with the table partly filled; loaded
// stays false, so get() does not hand it out.
#define RALLYON_SODIUM_RESOLVE(name)                                                                           \
        calls.name = reinterpret_cast<decltype(&::name)>(library->resolve(#name));                             \
        if (!calls.name) {                                                                                     \
            failure = QStringLiteral("The cipher library has no " #name ".");                                   \
            AppLogger().writeLine(failure, llError);                                                           \
            return;                                                                                            \
        }
        RALLYON_SODIUM_CALLS(RALLYON_SODIUM_RESOLVE)
#undef RALLYON_SODIUM_RESOLVE
        if (calls.sodium_init() < 0) {
            failure = QStringLiteral("The cipher library could not be initialised.");
            AppLogger().writeLine(failure, llError);
            return;
        }
        loaded = true;
    });
    if (!loaded && error)
        *error = failure;
    return loaded ? &calls : nullptr;
}
