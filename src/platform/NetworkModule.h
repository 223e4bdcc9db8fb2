#pragma once

#include "platform/HttpFetch.h"

#include <QByteArray>
#include <QUrl>

class QObject;
class QTcpSocket;

// Qt Network lives in a module (librallyon_network) loaded on the first fetch, download or socket,
// so a start that never touches the network does not link it. These are the module's entries.
namespace NetworkModule {

// rallyon_network_fetch: HttpFetch::get done in the module.
using Fetch = void (*)(const QUrl& address, int timeoutMilliseconds, qint64 maxBytes, HttpFetch::Result* result);

// rallyon_network_download: the bytes at any address Qt's access manager serves, within the time
// limit; false when the download fails or takes too long.
using Download = bool (*)(const QUrl& address, int timeoutMilliseconds, QByteArray* bytes);

// rallyon_network_tcp_socket: a new unconnected TCP socket, owned by the caller through the
// returned object; *socket is the same object typed.
using MakeTcpSocket = QObject* (*)(QTcpSocket** socket);

} // namespace NetworkModule
