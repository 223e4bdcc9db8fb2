/*
 * Downloads the bytes of an address while the caller waits in a local event loop, and makes TCP
 * sockets. Both functions have C linkage, so they can be looked up by their plain names at run
 * time.
 */
#include "platform/NetworkModule.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpSocket>
#include <QTimer>

extern "C" Q_DECL_EXPORT bool rallyon_network_download(const QUrl& url, int timeoutMilliseconds, QByteArray* bytes)
{
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setTransferTimeout(timeoutMilliseconds);
    QNetworkReply* reply = manager.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(timeoutMilliseconds, &loop, &QEventLoop::quit);
    // A reply already finished may not signal again, and the loop would then wait out the whole
    // timer.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    bool ok = false;
    if (reply->isFinished() && reply->error() == QNetworkReply::NoError) {
        *bytes = reply->readAll();
        ok = true;
    } else {
        reply->abort();
    }
    reply->deleteLater();
    return ok;
}

extern "C" Q_DECL_EXPORT QObject* rallyon_network_tcp_socket(QTcpSocket** socket)
{
    *socket = new QTcpSocket();
    return *socket;
}
