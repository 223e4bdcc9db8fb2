/*
 * Forwards a fetch to a function looked up by name in the optional network module, and turns a
 * failed lookup into an ordinary failed Result with the reason.
 */
#include "platform/HttpFetch.h"

#include "platform/NetworkModule.h"
#include "platform/OptionalModule.h"

namespace HttpFetch {

Result get(const QUrl& address, int timeoutMilliseconds, qint64 maxBytes)
{
    QString error;
    const auto fetch = OptionalModule::resolveAs<NetworkModule::Fetch>("network", "rallyon_network_fetch", &error);
    if (!fetch)
        return {false, {}, QStringLiteral("The network library could not be loaded. %1").arg(error)};
    Result result;
    fetch(address, timeoutMilliseconds, maxBytes, &result);
    return result;
}

} // namespace HttpFetch
