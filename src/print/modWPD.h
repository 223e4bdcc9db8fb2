#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>

class clsDrawContext;
class infPrintTarget;

// The job primitives of the print engine on the document's print target.
namespace modWPD {
// The installed printers (CUPS queues) in the server's order; empty when none or unreadable.
QStringList wpdGetPrinterNames();
// The default printer while it stays usable, else the first usable one; empty when none is.
QString wpdGetDefaultPrinterName();
// A queue has exactly this name and can print.
bool wpdIsNamedPrinterConnected(const QString& name);
bool arePrintersInstalled();
// The queue's make-and-model, which plays the driver name's part; empty when unknown.
QString wpdGetPrinterDriverName(const QString& name);
// Puts the queue of exactly this name into printer when it can print; false, printer unchanged, otherwise.
bool wpdSelectPrinter(QString& printer, const QString& name);

// Continuous labels: a paper suits a label when it is at least as wide and its height lies within
// 2.5 % of a whole number (at least 1) of label heights. Lengths in thousandths of an inch.
bool suitsContinuousLabels(double paperWidth, double paperHeight, double labelWidth, double labelHeight);
// The printer's papers, in the queue's order, that suit labels of this size: their numbers and
// names. False when none suits or the queue cannot be asked.
bool getContinuousPaperSizes(const QString& printer, double labelWidth, double labelHeight, QList<int>& paperNumbers,
                             QStringList& paperNames);
// The size of the printer's paper of this number, in whole thousandths of an inch; false, the
// values untouched, when the printer cannot print or offers no such paper.
bool getPaperSize(const QString& printer, int paperNumber, double& width, double& height);
// The family of the printer by its driver name; ptNoPrinter without a printer.
int wpdDetectPrinterType(const infPrintTarget* target);
int wpdDetectPrinterType(const QString& printerName);
// The print target of the context's document; none when the printer is unknown.
std::shared_ptr<infPrintTarget> getPrintTarget(const clsDrawContext& context);
// Opens the job with the document's page; false without context, document or printer.
bool startPrintJob(clsDrawContext& context);
bool endPrintJob(clsDrawContext& context);
// Opens a page and makes its surface the context's printer device.
bool startPage(clsDrawContext& context);
bool endPage(clsDrawContext& context);
// Discards the open job; errors are cleared and answer false.
bool abortPrintJob(clsDrawContext& context);
// Hands the duplicate-copy count to the printer; the copies it makes itself, at least 1.
int setPrinterCopies(clsDrawContext& context);
// Duplex on (vertical, else horizontal) or off; true when the printer keeps the request.
bool setDuplex(infPrintTarget* target, bool on);
// The picture in the rectangle (document units) of the context's device.
bool paintPicture(clsDrawContext& context, const QImage& image, double x, double y, double width, double height);
// Selects the panel's surface of a card printer (a page printer draws every panel on its page).
void beginPanel(clsDrawContext& context, int panel);
// Why the last job of the context's printer failed; empty when it gave no reason.
QString getLastError(const clsDrawContext& context);
// A job (a raw label job included) is open on the context's printer.
bool isJobOpen(const clsDrawContext& context);
} // namespace modWPD
