#pragma once

#include <QByteArray>
#include <QString>

// Raw jobs to a printer queue, the bytes passed to the printer as they are (label-printer
// languages, encoder commands), through the CUPS client library.
namespace RawPrinter {
// True when the queue of that name exists.
bool printerExists(const QString& printerName);
// Sends the bytes as one raw job named documentName; false when the printer cannot be reached or
// refuses the job.
bool sendRawJob(const QString& printerName, const QString& documentName, const QByteArray& bytes);
}

struct _http_s;

// One raw job written piece by piece on a connection of its own (the shared one stays free for
// other requests while the job is open): open, write as often as needed, then finish or cancel.
// A cancelled or unfinished job does not print.
class RawPrintJob
{
public:
    RawPrintJob() = default;
    ~RawPrintJob();
    RawPrintJob(const RawPrintJob&) = delete;
    RawPrintJob& operator=(const RawPrintJob&) = delete;

    // Creates the job named documentName on the queue and starts its raw document.
    bool open(const QString& printerName, const QString& documentName);
    // The bytes written: all of them, or 0 when the server did not take them.
    qint64 write(const QByteArray& bytes);
    // Ends the document: the job goes to the printer.
    bool finish();
    // Stops sending and cancels the job on the queue.
    bool cancel();
    bool isOpen() const { return m_http != nullptr; }
    int getJobId() const { return m_job; }
    QString getLastError() const { return m_lastError; }

private:
    void close();

    _http_s* m_http = nullptr;
    QByteArray m_printer;
    int m_job = 0;
    QString m_lastError;
};
