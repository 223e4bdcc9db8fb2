/*
 * Finds usable printers and carries a print job to one of two places: a raw label job for thermal
 * printers, or the document's infPrintTarget for the others. startPrintJob chooses by the kind of
 * printer, the steps after it by whether the context's device holds a raw printer handle. A job
 * runs through startPrintJob, startPage, drawing, endPage and endPrintJob, with abortPrintJob as
 * the early way out. The steps share the context's dtPrinter device object: startPage sets it,
 * beginPanel can replace it, and the closing steps take it away.
 */
#include "print/modWPD.h"

#include "print/modThermal.h"

#include "base/infPrintTarget.h"
#include "base/modCLShare.h"
#include "document/clsDocument.h"
#include "document/clsPrinterSettings.h"
#include "platform/DrawAttributes.h"
#include "platform/DrawSurface.h"
#include "platform/CupsPrinters.h"
#include "platform/NumberUtilities.h"
#include "render/clsDrawContext.h"
#include "text/modPrinterKinds.h"

#include <QPageSize>
#include <QSizeF>

#include <cmath>

namespace modWPD {

namespace {
// The default printer found last, kept while the program runs. The reference lets
// wpdGetDefaultPrinterName read and replace the same string; empty means that nothing has been
// found yet.
QString& defaultPrinterCache()
{
    static QString name;
    return name;
}
} // namespace

QStringList wpdGetPrinterNames()
{
    QStringList names;
    if (!CupsPrinters::getPrinterNames(names))
        modCLShare::reportError(QStringLiteral("wpdGetPrinterNames"), 5,
                                QStringLiteral("The printing system cannot be asked for its printers."));
    return names;
}

// Tries the remembered name first, then the system's default, then the queues in the server's
// order, and remembers the hit. The remembered name is checked again on each call, so a printer
// that stops being usable loses its place.
QString wpdGetDefaultPrinterName()
{
    QString& cache = defaultPrinterCache();
    if (!cache.isEmpty() && wpdIsNamedPrinterConnected(cache))
        return cache;
    const QString system = CupsPrinters::getDefaultPrinterName();
    if (!system.isEmpty() && CupsPrinters::isUsable(system))
        return cache = system;
    for (const QString& name : wpdGetPrinterNames()) {
        if (name != system && CupsPrinters::isUsable(name))
            return cache = name;
    }
    return {};
}

bool wpdIsNamedPrinterConnected(const QString& name) { return CupsPrinters::isUsable(name); }

bool arePrintersInstalled() { return !wpdGetPrinterNames().isEmpty(); }

QString wpdGetPrinterDriverName(const QString& name) { return CupsPrinters::getMakeAndModel(name); }

bool wpdSelectPrinter(QString& printer, const QString& name)
{
    if (!CupsPrinters::isUsable(name))
        return false;
    printer = name;
    return true;
}

// Rounds the paper height to a whole count of labels and measures the rest against the paper
// height. Paper 12100 high with labels of 3000 gives 4.03, so 4 labels and a rest of 100 / 12100 =
// 0.8 %, which suits; paper 1400 high rounds to 0 labels and is refused.
bool suitsContinuousLabels(double paperWidth, double paperHeight, double labelWidth, double labelHeight)
{
    // Heights of zero or less are refused here, since both are divisors below.
    if (paperWidth < labelWidth || paperHeight <= 0 || labelHeight <= 0)
        return false;
    const double labels = NumberUtilities::roundHalfEven(paperHeight / labelHeight);
    return labels >= 1 && std::abs(paperHeight - labels * labelHeight) / paperHeight <= 0.025;
}

namespace {
// The queue's papers with their sizes in whole thousandths of an inch.
bool readPapers(const QString& printer, QList<CupsPrinters::Paper>& papers)
{
    if (!CupsPrinters::getListedPapers(printer, papers))
        return false;
    for (CupsPrinters::Paper& p : papers) {
        p.width = NumberUtilities::roundHalfEven(p.width);
        p.height = NumberUtilities::roundHalfEven(p.height);
    }
    return true;
}
} // namespace

bool getContinuousPaperSizes(const QString& printer, double labelWidth, double labelHeight, QList<int>& paperNumbers,
                             QStringList& paperNames)
{
    // Emptied before the first return, so a caller never sees papers of an earlier call. The two
    // lists grow together: the same index is the same paper.
    paperNumbers.clear();
    paperNames.clear();
    QList<CupsPrinters::Paper> papers;
    if (printer.isEmpty() || !readPapers(printer, papers))
        return false;
    for (const CupsPrinters::Paper& p : papers) {
        if (!suitsContinuousLabels(p.width, p.height, labelWidth, labelHeight))
            continue;
        paperNumbers << p.number;
        paperNames << p.text;
    }
    return !paperNumbers.isEmpty();
}

bool getPaperSize(const QString& printer, int paperNumber, double& width, double& height)
{
    QList<CupsPrinters::Paper> papers;
    if (!CupsPrinters::isUsable(printer) || !readPapers(printer, papers))
        return false;
    for (const CupsPrinters::Paper& p : papers) {
        if (p.number == paperNumber) {
            width = p.width;
            height = p.height;
            return true;
        }
    }
    return false;
}

int wpdDetectPrinterType(const infPrintTarget* target)
{
    if (!target)
        return modPrinterKinds::ptNoPrinter;
    const QString queue = target->getQueueName();
    return modPrinterKinds::detectPrinterType(queue.isEmpty() ? target->getDriverName()
                                                              : wpdGetPrinterDriverName(queue));
}

int wpdDetectPrinterType(const QString& printerName)
{
    if (printerName.isEmpty())
        return modPrinterKinds::ptNoPrinter;
    return modPrinterKinds::detectPrinterType(wpdGetPrinterDriverName(printerName));
}

std::shared_ptr<infPrintTarget> getPrintTarget(const clsDrawContext& context)
{
    const clsDocument* document = context.getDocument();
    return document ? document->getPrinterSettings()->getPrinterObject() : nullptr;
}

bool startPrintJob(clsDrawContext& context)
{
    const clsDocument* document = context.getDocument();
    if (!document)
        return false;
    // A thermal label printer takes its printer language in a raw job.
    if (context.isThermalPrinter())
        return modThermal::startLabelJob(context);
    const auto target = getPrintTarget(context);
    if (!target)
        return false;
    const auto page = document->getPageSettings();
    // Page lengths are thousandths of an inch, so 4000 by 6000 becomes 4 by 6 inches. ExactMatch
    // keeps Qt from taking a standard size that is merely close. A page without a size leaves the
    // target's layout as it was.
    if (page->getPageWidth() > 0 && page->getPageHeight() > 0) {
        const QSizeF inches(page->getPageWidth() / 1000.0, page->getPageHeight() / 1000.0);
        target->setPageLayout(QPageSize(inches, QPageSize::Inch, QString(), QPageSize::ExactMatch),
                              QPageLayout::Portrait);
    }
    target->setJobOptions(document->getPrinterSettings()->getJobOptions());
    const QString name = document->getCaption().isEmpty() ? QStringLiteral("Rallyon") : document->getCaption();
    return target->startJob(name);
}

bool endPrintJob(clsDrawContext& context)
{
    if (context.getDrawDevice().getHPrinter() != 0) {
        context.getDrawDevice().setDeviceObject(clsDrawDevice::dtPrinter, nullptr);
        return modThermal::endLabelJob(context);
    }
    const auto target = getPrintTarget(context);
    if (!target)
        return false;
    context.getDrawDevice().setDeviceObject(clsDrawDevice::dtPrinter, nullptr);
    return target->endJob();
}

bool startPage(clsDrawContext& context)
{
    if (context.getDrawDevice().getHPrinter() != 0) {
        if (!modThermal::startLabelPage(context))
            return false;
        // The objects write commands, not pixels: the page's surface only gives the label its
        // size in thousandths of an inch.
        const clsDocument* document = context.getDocument();
        const int dpi = modThermal::getPrinterDPI(context);
        auto page = std::make_shared<DrawSurface>(1, 1, dpi, dpi);
        if (document)
            page->setScale(0, 0, document->getPageSettings()->getPageWidth(),
                           document->getPageSettings()->getPageHeight());
        context.getDrawDevice().setDeviceObject(clsDrawDevice::dtPrinter, page);
        return true;
    }
    const auto target = getPrintTarget(context);
    if (!target || !target->startPage())
        return false;
    // The panel is selected before getSurface is called, so the context receives the surface that
    // belongs to this selection; beginPanel keeps the same order.
    target->beginPanel(DrawAttributes::ppAllPanels);
    context.getDrawDevice().setDeviceObject(clsDrawDevice::dtPrinter, target->getSurface());
    return true;
}

bool endPage(clsDrawContext& context)
{
    if (context.getDrawDevice().getHPrinter() != 0) {
        context.getDrawDevice().setDeviceObject(clsDrawDevice::dtPrinter, nullptr);
        return modThermal::endLabelPage(context);
    }
    const auto target = getPrintTarget(context);
    if (!target)
        return false;
    context.getDrawDevice().setDeviceObject(clsDrawDevice::dtPrinter, nullptr);
    return target->endPage();
}

bool abortPrintJob(clsDrawContext& context)
{
    if (context.getDrawDevice().getHPrinter() != 0) {
        context.getDrawDevice().setDeviceObject(clsDrawDevice::dtPrinter, nullptr);
        return modThermal::abortLabelJob(context);
    }
    const auto target = getPrintTarget(context);
    // Detached even without a target, unlike in endPrintJob, so no old surface stays in the
    // context. The abort itself runs only for an open job; otherwise the answer is false.
    context.getDrawDevice().setDeviceObject(clsDrawDevice::dtPrinter, nullptr);
    return target && target->isJobOpen() && target->abortJob();
}

// The count is held between 1 and the printer's limit, itself taken as at least 1: 5 copies on a
// printer with a limit of 3 ask for 3. The answer is what the target kept, not what was asked; a
// raw label job gives modThermal's count instead.
int setPrinterCopies(clsDrawContext& context)
{
    const int count = context.getPrintContext().getNumDuplicateCopies();
    if (context.getDrawDevice().getHPrinter() != 0)
        return std::max(modThermal::getLabelCopies(context), 1);
    const auto target = getPrintTarget(context);
    if (!target)
        return 1;
    const int kept = target->setCopyCount(std::min(std::max(count, 1), std::max(target->getMaxCopies(), 1)));
    return std::max(kept, 1);
}

bool setDuplex(infPrintTarget* target, bool on)
{
    if (!target)
        return false;
    if (!on)
        return target->getDuplex() == infPrintTarget::dxSimplex || target->setDuplex(infPrintTarget::dxSimplex);
    // A duplex mode already set is kept, whichever edge it uses. Only from simplex is vertical
    // tried, and horizontal when vertical is refused.
    if (target->getDuplex() != infPrintTarget::dxSimplex)
        return true;
    return target->setDuplex(infPrintTarget::dxVertical) || target->setDuplex(infPrintTarget::dxHorizontal);
}

bool paintPicture(clsDrawContext& context, const QImage& image, double x, double y, double width, double height)
{
    if (context.getDrawDevice().getHPrinter() != 0)
        return modThermal::paintLabelPicture(context, image, x, y, width, height);
    const auto surface = context.getDrawDevice().getDeviceObject();
    if (!surface || image.isNull())
        return false;
    QPainter* painter = surface->painter();
    if (!painter)
        return false;
    // The rectangle is turned into the surface's pixels, and drawImage stretches the whole image
    // to fill it, without keeping its proportions.
    const QRectF rect(surface->toPixelX(x), surface->toPixelY(y), surface->toPixelWidth(width),
                      surface->toPixelHeight(height));
    painter->drawImage(rect, image);
    return true;
}

void beginPanel(clsDrawContext& context, int panel)
{
    if (context.getDrawDevice().getDeviceType() != clsDrawDevice::dtPrinter)
        return;
    const auto target = getPrintTarget(context);
    if (!target || !target->isJobOpen())
        return;
    target->beginPanel(panel);
    // The surface is read again after the selection, as it may be another one now; without one the
    // context keeps what it had.
    if (const auto surface = target->getSurface())
        context.getDrawDevice().setDeviceObject(clsDrawDevice::dtPrinter, surface);
}

QString getLastError(const clsDrawContext& context)
{
    // Asks for the kind of printer and not the handle, so the reason can still be read when no raw
    // job is open, for example after startLabelJob failed.
    if (context.isThermalPrinter())
        return modThermal::getLastError();
    const auto target = getPrintTarget(context);
    return target ? target->getLastError() : QString();
}

bool isJobOpen(const clsDrawContext& context)
{
    if (context.getDrawDevice().getHPrinter() != 0)
        return true;
    const auto target = getPrintTarget(context);
    return target && target->isJobOpen();
}

} // namespace modWPD
