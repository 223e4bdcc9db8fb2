#include "platform/recordset/PostgresClient.h"

#include <QLibrary>

#include <mutex>

const PostgresClient* PostgresClient::get(QString* error)
{
    static PostgresClient calls;
    static QString failure;
    static bool loaded = false;
    static std::once_flag once;
    std::call_once(once, [] {
        // Kept loaded for the life of the process, as the driver keeps it.
        auto* library = new QLibrary(QStringLiteral("pq"), 5);
        if (!library->load()) {
            failure = QStringLiteral("The PostgreSQL client library could not be loaded: ") + library->errorString();
            return;
        }
#define RALLYON_PQ_RESOLVE(name)                                                                               \
        calls.name = reinterpret_cast<decltype(&::name)>(library->resolve(#name));                             \
        if (!calls.name) {                                                                                     \
            failure = QStringLiteral("The PostgreSQL client library has no " #name ".");                        \
            return;                                                                                            \
        }
        RALLYON_PQ_CALLS(RALLYON_PQ_RESOLVE)
#undef RALLYON_PQ_RESOLVE
        loaded = true;
    });
    if (!loaded && error)
        *error = failure;
    return loaded ? &calls : nullptr;
}
