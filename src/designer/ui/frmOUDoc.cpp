#include "designer/ui/frmOUDoc.h"

#include "base/clsUpdateArea.h"
#include "designer/modAddObjects.h"
#include "designer/modDesignerCommands.h"
#include "designer/modZoom.h"
#include "document/clsDocument.h"
#include "document/modDocumentManagement.h"
#include "platform/DrawSurface.h"
#include "render/clsDrawContext.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPainter>

frmOUDoc::frmOUDoc(DocumentWindowPtr window, QWidget* parent) : QWidget(parent), m_window(std::move(window))
{
    setObjectName(QStringLiteral("frmOUDoc"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAcceptDrops(true);
    setMinimumSize(240, 160);
    refreshDocument();
}

void frmOUDoc::refreshDocument()
{
    setWindowTitle(m_window->getCaption() + (m_window->getDocument()->isDamaged() ? QStringLiteral(" *") : QString()));
    update();
    emit selectionChanged();
}

double frmOUDoc::getPageWidth() const { return m_window->getDocument()->getPageSettings()->getDocumentWidth(); }
double frmOUDoc::getPageHeight() const { return m_window->getDocument()->getPageSettings()->getDocumentHeight(); }

int frmOUDoc::getFitToScreenZoom() const
{
    // The design area in thousandths of an inch of the screen.
    const double designWidth = width() * 1000.0 / qMax(1, logicalDpiX());
    const double designHeight = height() * 1000.0 / qMax(1, logicalDpiY());
    return modZoom::getFitToScreenZoom(designWidth, designHeight, getPageWidth(), getPageHeight());
}

double frmOUDoc::getMinZoomValue() const { return modZoom::getMinZoomValue(getPageWidth(), getPageHeight()); }
double frmOUDoc::getMaxZoomValue() const { return modZoom::getMaxZoomValue(getPageWidth(), getPageHeight()); }
double frmOUDoc::clipZoomValue(double zoom) const { return modZoom::clipZoomValue(zoom, getPageWidth(), getPageHeight()); }

void frmOUDoc::redisplayCanvas(double zoom, bool force)
{
    clsDocument& document = *m_window->getDocument();
    if (zoom == document.getZoomValue() && !force)
        return;
    document.setZoomValue(zoom);
    update();
}

void frmOUDoc::forceRefresh() { redisplayCanvas(m_window->getDocument()->getZoomValue(), true); }

bool frmOUDoc::displayFitToScreen()
{
    redisplayCanvas(getFitToScreenZoom(), true);
    return true;
}

void frmOUDoc::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    const clsDocument& document = *m_window->getDocument();
    const double width = getPageWidth();
    const double height = getPageHeight();
    if (width <= 0 || height <= 0)
        return;
    // At zoom Z a document unit measures Z / 100 thousandths of an inch of the screen.
    const double zoom = document.getZoomValue() > 0 ? document.getZoomValue() : 100.0;
    const int pixelsWide = qBound(1, int(width * zoom / 100.0 * logicalDpiX() / 1000.0), 16000);
    const int pixelsHigh = qBound(1, int(height * zoom / 100.0 * logicalDpiY() / 1000.0), 16000);
    auto surface = std::make_shared<DrawSurface>(pixelsWide, pixelsHigh);
    surface->backColor = 0xC0C0C0;
    surface->clear();
    surface->setScale(0, 0, width, height);
    if (QPainter* dc = surface->painter())
        dc->setClipRegion(document.getPageSettings()->getClipWin32RegionInPixels(surface.get()), Qt::ReplaceClip);
    clsDrawContext context;
    std::shared_ptr<clsWDORecordset> records = modDesignerCommands::getPreviewRecords(m_window);
    const auto design = document.getDesigns()->getCurrentDesign();
    // The preview merges the record as printing does, onto the screen.
    context.batchInitialize(&document, records ? clsDrawContext::dmPrint : clsDrawContext::dmDesign,
                            clsDrawDevice::dtPictureBox, surface, design ? design->getDesignSide() : 0, true, records,
                            true);
    std::shared_ptr<clsUpdateArea> area;
    m_window->getDocument()->translucentDraw(context, area);
    surface->endPainting();
    painter.drawImage(QPoint((this->width() - pixelsWide) / 2, (this->height() - pixelsHigh) / 2), surface->image());
}

void frmOUDoc::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void frmOUDoc::dropEvent(QDropEvent* event)
{
    bool added = false;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile())
            added = modAddObjects::addImageObjectFromFile(url.toLocalFile(), m_window, false) || added;
    if (added)
        event->acceptProposedAction();
}

void frmOUDoc::closeEvent(QCloseEvent* event)
{
    modDocumentManagement::closeDocumentWindow(m_window.get());
    event->accept();
}
