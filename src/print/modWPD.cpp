#include "print/modWPD.h"

#include "base/modCLShare.h"
#include "document/clsDocument.h"
#include "platform/DrawSurface.h"
#include "render/clsDrawContext.h"
#include "print/clsPrinterSettings.h"
#include "base/infPrintTarget.h"

#include <QPageSize>
#include <QSizeF>

namespace modWPD {

bool getPaperSize(int paperNumber, double& width, double& height)
{
    width = 0;
    height = 0;
    const QPageSize::PageSizeId id = QPageSize::id(paperNumber);
    if (paperNumber <= 0 || id == QPageSize::Custom)
        return false;
    // The paper's own definition (millimetres for A4, inches for Letter) keeps its exact size.
    const QSizeF size = QPageSize::definitionSize(id);
    double perUnit = 1000.0;
    switch (QPageSize::definitionUnits(id)) {
    case QPageSize::Millimeter: perUnit = 1000.0 / 25.4; break;
    case QPageSize::Point: perUnit = 1000.0 / 72.0; break;
    case QPageSize::Pica: perUnit = 1000.0 / 6.0; break;
    case QPageSize::Didot: perUnit = 1000.0 / 67.54; break;
    case QPageSize::Cicero: perUnit = 1000.0 / 5.628; break;
    default: break;
    }
    width = qRound(size.width() * perUnit);
    height = qRound(size.height() * perUnit);
    return true;
}

bool isThermalPrinterType(int type) { return type == 6 || type == 7; }
bool supportsChipEncoding(int type) { return (type >= 0 && type <= 5) || (type >= 10 && type <= 16); }
bool supportsMagStripeEncoding(int type) { return supportsChipEncoding(type); }
bool supportsRFIDEncoding(int type) { return type == 0 || type == 2 || type == 7; }
bool requiresJobPerCardForRFID(int type) { return type == 0 || type == 2; }
bool supportsUVPanel(int type)
{
    return type == 0 || type == 1 || type == 3 || type == 12 || type == 13 || type == 15 || type == 16;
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
    target->beginPanel(0);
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
