#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

// Fetches the body of an http or https address and nothing else: within a time limit and a size
// limit, following at most three redirects to http or https addresses. It only reads: no request
// carries data. It blocks the calling thread for at most the time limit.
namespace HttpFetch {

struct Result {
    bool ok = false;
    QByteArray body;
    QString error;
};

Result get(const QUrl& address, int timeoutMilliseconds, qint64 maxBytes);

} // namespace HttpFetch
