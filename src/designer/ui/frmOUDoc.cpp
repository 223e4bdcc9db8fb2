#include "designer/ui/frmOUDoc.h"

#include "base/clsUpdateArea.h"
#include "document/modDocumentManagement.h"
#include "document/clsDocument.h"
#include "platform/DrawSurface.h"
#include "render/clsDrawContext.h"

#include <QCloseEvent>
#include <QPainter>

namespace {
constexpr int kMargin = 16;
}

frmOUDoc::frmOUDoc(DocumentWindowPtr window, QWidget* parent) : QWidget(parent), m_window(std::move(window))
{
    setObjectName(QStringLiteral("frmOUDoc"));
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(240, 160);
    refreshDocument();
}

void frmOUDoc::refreshDocument()
{
    setWindowTitle(m_window->getCaption() + (m_window->getDocument()->isDamaged() ? QStringLiteral(" *") : QString()));
    update();
}

void frmOUDoc::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    const clsDocument& document = *m_window->getDocument();
    const double width = document.getPageSettings()->getDocumentWidth();
    const double height = document.getPageSettings()->getDocumentHeight();
    const int room = qMax(1, this->width() - 2 * kMargin);
    const int roomHigh = qMax(1, this->height() - 2 * kMargin);
    if (width <= 0 || height <= 0)
        return;
    const double scale = qMin(room / width, roomHigh / height);
    const int pixelsWide = qMax(1, int(width * scale));
    const int pixelsHigh = qMax(1, int(height * scale));
    auto surface = std::make_shared<DrawSurface>(pixelsWide, pixelsHigh);
    surface->backColor = 0xC0C0C0;
    surface->clear();
    surface->setScale(0, 0, width, height);
    if (QPainter* dc = surface->painter())
        dc->setClipRegion(document.getPageSettings()->getClipWin32RegionInPixels(surface.get()), Qt::ReplaceClip);
    clsDrawContext context;
    std::shared_ptr<clsWDORecordset> records;
    const auto design = document.getDesigns()->getCurrentDesign();
    context.batchInitialize(&document, clsDrawContext::dmDesign, clsDrawDevice::dtPictureBox, surface,
                            design ? design->getDesignSide() : 0, true, records, true);
    std::shared_ptr<clsUpdateArea> area;
    m_window->getDocument()->translucentDraw(context, area);
    surface->endPainting();
    painter.drawImage(QPoint((this->width() - pixelsWide) / 2, (this->height() - pixelsHigh) / 2), surface->image());
}

void frmOUDoc::closeEvent(QCloseEvent* event)
{
    modDocumentManagement::closeDocumentWindow(m_window.get());
    event->accept();
}
