/*
 * Opens the barcode library on the first request and hands out one shared table of its function
 * pointers, filled once for the whole process; a failed attempt is final and its reason is given
 * again to later callers.
 */
#include "platform/ZintClient.h"

#include "platform/AppLogger.h"

#include <QLibrary>

#include <mutex>

const ZintClient* ZintClient::get(QString* error)
{
    static ZintClient calls;
    static QString failure;
    static bool loaded = false;
    static std::once_flag once;
    // Concurrent first callers wait here until one of them has finished, so loaded and failure are
    // settled when read below.
    std::call_once(once, [] {
        // The file the build linked against; kept loaded for the life of the process.
        auto* library = new QLibrary(QStringLiteral(RALLYON_ZINT_NAME), QStringLiteral(RALLYON_ZINT_VERSION));
        if (!library->load()) {
            failure = QStringLiteral("The barcode library could not be loaded: ") + library->errorString();
            AppLogger().writeLine(failure, llError);
            return;
        }
#define RALLYON_ZINT_RESOLVE(name)                                                                             \
        calls.name = reinterpret_cast<decltype(&::name)>(library->resolve(#name));                             \
        if (!calls.name) {                                                                                     \
            failure = QStringLiteral("The barcode library has no " #name ".");                                  \
            AppLogger().writeLine(failure, llError);                                                           \
            return;                                                                                            \
        }
        // loaded turns true after this line, so a table with a missing call is not handed out.
        RALLYON_ZINT_CALLS(RALLYON_ZINT_RESOLVE)
#undef RALLYON_ZINT_RESOLVE
        loaded = true;
    });
    if (!loaded && error)
        *error = failure;
    return loaded ? &calls : nullptr;
}
