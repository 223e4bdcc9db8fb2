/*
 * Sends raw bytes to a CUPS queue, either in one call on the shared default connection or piece by
 * piece through RawPrintJob on a connection of its own. Both ways create a job, start a raw
 * document, write and then finish the document; when the start fails, the job just created is
 * cancelled. In RawPrintJob an open connection marks the job as unfinished, so the destructor
 * cancels only then.
 */
#include "platform/RawPrinter.h"

#include "platform/CupsClient.h"

namespace {
// Reached only once CupsClient::get() has answered (a job or connection exists only then).
const CupsClient& cups() { return *CupsClient::get(); }
} // namespace

namespace RawPrinter {

bool printerExists(const QString& printerName)
{
    if (printerName.isEmpty() || !CupsClient::get())
        return false;
    cups_dest_t* dest = cups().cupsGetNamedDest(CUPS_HTTP_DEFAULT, printerName.toUtf8().constData(), nullptr);
    if (!dest)
        return false;
    cups().cupsFreeDests(1, dest);
    return true;
}

bool sendRawJob(const QString& printerName, const QString& documentName, const QByteArray& bytes)
{
    if (!CupsClient::get())
        return false;
    const QByteArray printer = printerName.toUtf8();
    const QByteArray title = documentName.toUtf8();
    const int job = cups().cupsCreateJob(CUPS_HTTP_DEFAULT, printer.constData(), title.constData(), 0, nullptr);
    if (job <= 0)
        return false;
    if (cups().cupsStartDocument(CUPS_HTTP_DEFAULT, printer.constData(), job, title.constData(), CUPS_FORMAT_RAW, 1)
        != HTTP_STATUS_CONTINUE) {
        cups().cupsCancelJob2(CUPS_HTTP_DEFAULT, printer.constData(), job, 0);
        return false;
    }
    const bool written = cups().cupsWriteRequestData(CUPS_HTTP_DEFAULT, bytes.constData(), size_t(bytes.size())) == HTTP_STATUS_CONTINUE;
    // The document is finished even after a failed write, so that the shared connection is not
    // left in the middle of a request.
    const bool finished = cups().cupsFinishDocument(CUPS_HTTP_DEFAULT, printer.constData()) == IPP_STATUS_OK;
    return written && finished;
}

} // namespace RawPrinter

RawPrintJob::~RawPrintJob()
{
    if (m_http)
        cancel();
}

void RawPrintJob::close()
{
    if (m_http)
        cups().httpClose(m_http);
    // m_job is left alone: cancel still needs the number after closing.
    m_http = nullptr;
}

bool RawPrintJob::open(const QString& printerName, const QString& documentName)
{
    // Opening again gives up a job still in progress.
    if (m_http)
        cancel();
    m_lastError.clear();
    if (!CupsClient::get(&m_lastError))
        return false;
    m_printer = printerName.toUtf8();
    const QByteArray title = documentName.toUtf8();
    // A blocking connection, with a limit of 30000 ms for connecting.
    m_http = cups().httpConnect2(cups().cupsServer(), cups().ippPort(), nullptr, AF_UNSPEC, cups().cupsEncryption(), 1, 30000, nullptr);
    if (!m_http) {
        m_lastError = QStringLiteral("The printing system cannot be reached.");
        return false;
    }
    m_job = cups().cupsCreateJob(m_http, m_printer.constData(), title.constData(), 0, nullptr);
    if (m_job <= 0) {
        m_lastError = QString::fromUtf8(cups().cupsLastErrorString());
        m_job = 0;
        close();
        return false;
    }
    if (cups().cupsStartDocument(m_http, m_printer.constData(), m_job, title.constData(), CUPS_FORMAT_RAW, 1)
        != HTTP_STATUS_CONTINUE) {
        // The error is read before cancel, whose own request may replace it.
        m_lastError = QString::fromUtf8(cups().cupsLastErrorString());
        cancel();
        return false;
    }
    return true;
}

qint64 RawPrintJob::write(const QByteArray& bytes)
{
    if (!m_http)
        return 0;
    // An empty piece returns 0 without setting an error, so 0 alone does not mean failure.
    if (bytes.isEmpty())
        return 0;
    if (cups().cupsWriteRequestData(m_http, bytes.constData(), size_t(bytes.size())) != HTTP_STATUS_CONTINUE) {
        m_lastError = QString::fromUtf8(cups().cupsLastErrorString());
        return 0;
    }
    return bytes.size();
}

bool RawPrintJob::finish()
{
    if (!m_http)
        return false;
    const bool done = cups().cupsFinishDocument(m_http, m_printer.constData()) == IPP_STATUS_OK;
    if (!done)
        m_lastError = QString::fromUtf8(cups().cupsLastErrorString());
    // The connection closes whether or not the document was accepted; m_job stays set, so getJobId
    // still names the job.
    close();
    return done;
}

bool RawPrintJob::cancel()
{
    // The unfinished document is dropped with the connection; the job is then cancelled.
    close();
    if (m_job <= 0)
        return false;
    // The job's own connection is closed by now, so the request goes over the default one.
    const bool cancelled = cups().cupsCancelJob2(CUPS_HTTP_DEFAULT, m_printer.constData(), m_job, 0) == IPP_STATUS_OK;
    m_job = 0;
    return cancelled;
}
