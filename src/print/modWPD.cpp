#include "print/modWPD.h"

#include "base/infPrintTarget.h"
#include "base/modCLShare.h"
#include "document/clsDocument.h"
#include "document/clsPrinterSettings.h"
#include "platform/DrawAttributes.h"
#include "platform/DrawSurface.h"
#include "platform/CupsPrinters.h"
#include "render/clsDrawContext.h"
#include "text/modPrinterKinds.h"

#include <QPageSize>
#include <QSizeF>

namespace modWPD {

namespace {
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
    if (context.isThermalPrinter()) {
        modCLShare::reportError(QStringLiteral("modWPD.startPrintJob"), 5,
                                QStringLiteral("Label printer languages are not available yet."));
        return false;
    }
    const auto target = getPrintTarget(context);
    if (!target)
        return false;
    const auto page = document->getPageSettings();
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
    const auto target = getPrintTarget(context);
    if (!target)
        return false;
    context.getDrawDevice().setDeviceObject(clsDrawDevice::dtPrinter, nullptr);
    return target->endJob();
}

bool startPage(clsDrawContext& context)
{
    const auto target = getPrintTarget(context);
    if (!target || !target->startPage())
        return false;
    target->beginPanel(DrawAttributes::ppAllPanels);
    context.getDrawDevice().setDeviceObject(clsDrawDevice::dtPrinter, target->getSurface());
    return true;
}

bool endPage(clsDrawContext& context)
{
    const auto target = getPrintTarget(context);
    if (!target)
        return false;
    context.getDrawDevice().setDeviceObject(clsDrawDevice::dtPrinter, nullptr);
    return target->endPage();
}

bool abortPrintJob(clsDrawContext& context)
{
    const auto target = getPrintTarget(context);
    context.getDrawDevice().setDeviceObject(clsDrawDevice::dtPrinter, nullptr);
    return target && target->isJobOpen() && target->abortJob();
}

int setPrinterCopies(clsDrawContext& context)
{
    const int count = context.getPrintContext().getNumDuplicateCopies();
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
    if (target->getDuplex() != infPrintTarget::dxSimplex)
        return true;
    return target->setDuplex(infPrintTarget::dxVertical) || target->setDuplex(infPrintTarget::dxHorizontal);
}

bool paintPicture(clsDrawContext& context, const QImage& image, double x, double y, double width, double height)
{
    const auto surface = context.getDrawDevice().getDeviceObject();
    if (!surface || image.isNull())
        return false;
    QPainter* painter = surface->painter();
    if (!painter)
        return false;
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
    if (const auto surface = target->getSurface())
        context.getDrawDevice().setDeviceObject(clsDrawDevice::dtPrinter, surface);
}

} // namespace modWPD
