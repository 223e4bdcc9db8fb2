/*
 * Delivers one finished message to an SMTP server in a blocking call. The transfer's fields become
 * libcurl options, libcurl pulls the message text through readChunk() while it runs, and its
 * result code, the server's last reply code and a log text go back to the caller. The transfer,
 * including the text behind its mime pointer, must stay in place until the call returns.
 */
#include "platform/SmtpTransfer.h"

#include <curl/curl.h>

#include <cstring>
#include <mutex>

// The mail module: SMTP delivery through libcurl, loaded on the first message the queue sends.
namespace {

struct Reader {
    const QByteArray* data;
    qsizetype at = 0;
};

size_t readChunk(char* buffer, size_t size, size_t count, void* user)
{
    auto* r = static_cast<Reader*>(user);
    // Returning 0 ends the upload. With 16384-byte buffers, a 40000-byte message goes out as
    // 16384, 16384, 7232 and then 0.
    const size_t n = std::min<size_t>(size * count, size_t(r->data->size() - r->at));
    memcpy(buffer, r->data->constData() + r->at, n);
    r->at += qsizetype(n);
    return n;
}

} // namespace

extern "C" Q_DECL_EXPORT int rallyon_mail_send(const SmtpTransfer& t, long* response, QString* answer)
{
    static std::once_flag curlReady;
    std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    *response = 0;
    CURL* curl = curl_easy_init();
    if (!curl) {
        *answer = QStringLiteral("The mail library could not start.");
        return CURLE_FAILED_INIT;
    }
    curl_easy_setopt(curl, CURLOPT_URL, t.url.constData());
    // CURLUSESSL_ALL makes the delivery fail when the server offers no TLS; an smtps URL uses TLS
    // under either value.
    curl_easy_setopt(curl, CURLOPT_USE_SSL, long(t.requireTls ? CURLUSESSL_ALL : CURLUSESSL_NONE));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!t.caFile.isEmpty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, t.caFile.constData());
    if (!t.account.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, t.account.constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, t.password.constData());
    }
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, t.from.constData());
    curl_slist* rcpt = nullptr;
    for (const QByteArray& r : t.recipients)
        rcpt = curl_slist_append(rcpt, r.constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, rcpt);
    Reader reader{t.mime};
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, &readChunk);
    curl_easy_setopt(curl, CURLOPT_READDATA, &reader);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 15L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 120L);
    // Keeps libcurl from using signals for its timeouts, which would disturb a multi-threaded
    // process.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    char error[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, response);
    *answer = code == CURLE_OK ? QString::number(*response)
                               : QStringLiteral("%1 (%2)").arg(QString::fromUtf8(error[0] ? error : curl_easy_strerror(code))).arg(*response);
    // libcurl does not copy the recipient list, so it is freed only after the transfer.
    curl_slist_free_all(rcpt);
    curl_easy_cleanup(curl);
    return code;
}
