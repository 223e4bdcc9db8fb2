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
