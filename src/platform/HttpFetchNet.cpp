/*
 * Fetches a web address over a plain or TLS socket with a hand-written HTTP/1.0 request, blocking
 * the caller. The exported function calls fetch, which runs fetchOnce for each hop, follows
 * redirects and judges status and length. One clock started in fetch covers all hops, so redirects
 * do not extend the time limit. Failures come back as a Result with ok false and a text.
 */
#include "platform/HttpFetch.h"
#include "platform/NetworkModule.h"

#include <QElapsedTimer>
#include <QSslSocket>
#include <QTcpSocket>

#include <memory>

namespace HttpFetch {

namespace {
constexpr int kMaxRedirects = 3;

bool isWebAddress(const QUrl& url)
{
    // Tested for each hop, so a redirect to another scheme, such as file, is refused before
    // anything is opened.
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == u"http" || scheme == u"https");
}

struct Response {
    int status = 0;
    QByteArray headers;
    QByteArray body;
};

Result failed(const QString& error) { return {false, {}, error}; }

// One request; the response's status, headers and body.
Result fetchOnce(const QUrl& url, const QElapsedTimer& clock, int timeout, qint64 maxBytes, Response& response)
{
    // Never below 1, because Qt's waiting functions take -1 as no limit.
    const auto remaining = [&] { return int(qMax<qint64>(1, timeout - clock.elapsed())); };
    const bool secure = url.scheme().toLower() == u"https";
    std::unique_ptr<QTcpSocket> socket;
    if (secure) {
        auto ssl = std::make_unique<QSslSocket>();
        ssl->connectToHostEncrypted(url.host(), quint16(url.port(443)));
        // Waits for the whole TLS handshake; a certificate error that is not ignored fails here
        // too, before any request is written.
        if (!ssl->waitForEncrypted(remaining()))
            return failed(QStringLiteral("No secure connection to %1: %2").arg(url.host(), ssl->errorString()));
        socket = std::move(ssl);
    } else {
        socket = std::make_unique<QTcpSocket>();
        socket->connectToHost(url.host(), quint16(url.port(80)));
        if (!socket->waitForConnected(remaining()))
            return failed(QStringLiteral("No connection to %1: %2").arg(url.host(), socket->errorString()));
    }
    const QByteArray target = url.path(QUrl::FullyEncoded).isEmpty() ? QByteArray("/")
                                                                      : url.path(QUrl::FullyEncoded).toLatin1();
    const QByteArray query = url.hasQuery() ? "?" + url.query(QUrl::FullyEncoded).toLatin1() : QByteArray();
    QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
    // The Host header names a port just when the address does; otherwise 80 or 443 applies unsaid.
    if (url.port() > 0)
        host += ":" + QByteArray::number(url.port());
    // HTTP/1.0: the body ends with the connection, without chunks.
    socket->write("GET " + target + query + " HTTP/1.0\r\nHost: " + host
                  + "\r\nUser-Agent: Rallyon\r\nAccept: image/*\r\nConnection: close\r\n\r\n");
    QByteArray data;
    const qint64 limit = maxBytes + 64 * 1024; // the headers come on top of the body
    // Data may still be buffered after the server closes, so the loop runs on until that is read
    // as well.
    while (socket->state() == QAbstractSocket::ConnectedState || socket->bytesAvailable() > 0) {
        if (clock.elapsed() >= timeout)
            return failed(QStringLiteral("%1 did not answer in time.").arg(url.host()));
        if (socket->bytesAvailable() == 0 && !socket->waitForReadyRead(remaining())) {
            // A closed connection is the normal end of the answer. A mere timeout goes back to the
            // clock test above.
            if (socket->state() != QAbstractSocket::ConnectedState)
                break;
            continue;
        }
        data += socket->readAll();
        // Stops an oversized answer while it arrives. This bound includes the headers; the exact
        // test of the body follows once the two are split.
        if (data.size() > limit)
            return failed(QStringLiteral("The picture at %1 is larger than %2 bytes.").arg(url.toDisplayString()).arg(maxBytes));
    }
    const qsizetype end = data.indexOf("\r\n\r\n");
    // Without the blank line that ends the headers there is no usable answer, even if some bytes
    // came.
    if (end < 0)
        return failed(QStringLiteral("%1 sent no answer.").arg(url.host()));
    response.headers = data.left(end);
    response.body = data.mid(end + 4);
    const QList<QByteArray> status = response.headers.left(response.headers.indexOf("\r\n")).split(' ');
    // "HTTP/1.0 200 OK" splits into three parts, the second being 200; a missing or unreadable
    // number gives 0, which fetch rejects.
    response.status = status.size() > 1 ? status.at(1).toInt() : 0;
    if (response.body.size() > maxBytes)
        return failed(QStringLiteral("The picture at %1 is larger than %2 bytes.").arg(url.toDisplayString()).arg(maxBytes));
    return {true, {}, {}};
}

QByteArray headerValue(const QByteArray& headers, const QByteArray& name)
{
    for (const QByteArray& line : headers.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        // The name must be passed in lower case. Only the first colon separates, so a value with
        // colons, such as an address, stays whole; trimming also removes the carriage return.
        if (colon > 0 && line.left(colon).trimmed().toLower() == name)
            return line.mid(colon + 1).trimmed();
    }
    return {};
}
}

Result fetch(const QUrl& address, int timeoutMilliseconds, qint64 maxBytes)
{
    QElapsedTimer clock;
    clock.start();
    QUrl url = address;
    for (int redirects = 0;; ++redirects) {
        if (!isWebAddress(url))
            return failed(QStringLiteral("Only http and https addresses are fetched: %1").arg(url.toDisplayString()));
        Response response;
        const Result sent = fetchOnce(url, clock, timeoutMilliseconds, maxBytes, response);
        if (!sent.ok)
            return sent;
        if (response.status >= 300 && response.status < 400) {
            const QByteArray location = headerValue(response.headers, "location");
            // Redirects 0, 1 and 2 are followed and the fourth in a row fails, so at most four
            // requests are sent. A 3xx answer without a location ends here too.
            if (location.isEmpty() || redirects >= kMaxRedirects)
                return failed(QStringLiteral("Too many redirects from %1.").arg(address.toDisplayString()));
            // A relative location such as /b.png keeps the current scheme and host.
            url = url.resolved(QUrl::fromEncoded(location));
            continue;
        }
        if (response.status != 200)
            return failed(QStringLiteral("%1 answered %2.").arg(url.toDisplayString()).arg(response.status));
        const QByteArray length = headerValue(response.headers, "content-length");
        // The body ends when the connection closes, so a broken transfer looks like a finished
        // one; the announced length tells them apart. Without that header the body is taken as it
        // came.
        if (!length.isEmpty() && length.toLongLong() != response.body.size())
            return failed(QStringLiteral("The picture at %1 came incomplete.").arg(url.toDisplayString()));
        return {true, response.body, {}};
    }
}

} // namespace HttpFetch

// C linkage keeps the exported name unmangled, so HttpFetch::get can find it by that text; name
// and parameters must stay in step with the caller.
extern "C" Q_DECL_EXPORT void rallyon_network_fetch(const QUrl& address, int timeoutMilliseconds, qint64 maxBytes,
                                                    HttpFetch::Result* result)
{
    *result = HttpFetch::fetch(address, timeoutMilliseconds, maxBytes);
}
