#include "designer/modDocumentRefresh.h"

#include "base/clsUpdateArea.h"
#include "designer/modRefreshUIControls.h"
#include "document/clsDocument.h"
#include "document/infDocumentCanvas.h"
#include "platform/DrawSurface.h"
#include "render/clsDrawContext.h"

#include <QPainter>

#include <cmath>

namespace modDocumentRefresh {

void updateDocumentAreas(const DocumentWindowPtr& window, const clsUpdateArea* area, bool refreshControls)
{
    if (!window)
        return;
    if (infDocumentCanvas* canvas = window->getCanvas())
        canvas->redrawDocument(area);
    if (refreshControls)
        modRefreshUIControls::refreshUIControls(window);
}

void redrawUpdateArea(const DocumentWindowPtr& window, bool refreshControls)
{
    updateDocumentAreas(window, nullptr, refreshControls);
}

void repaintOverlay(const DocumentWindowPtr& window)
{
    if (window && window->getCanvas())
        window->getCanvas()->repaintOverlay();
}

QImage generateDocumentPreview(clsDocument& document, int side, const std::shared_ptr<clsWDORecordset>& records,
                               int maxWidth, int maxHeight, quint32 backColour, bool noExpansion, int& width,
                               int& height, int drawMode)
{
    width = height = 0;
    const DesignPtr design = document.getDesigns() ? document.getDesigns()->getCurrentDesign() : nullptr;
    if (!design)
        return {};
    // The design goes back to its side on every way out.
    struct SideGuard {
        clsDesign& design;
        int side;
        ~SideGuard() { design.setDesignSide(side); }
    } guard{*design, design->getDesignSide()};
    design->setDesignSide(side);
    const double labelWidth = document.getPageSettings()->getDocumentWidth();
    const double labelHeight = document.getPageSettings()->getDocumentHeight();
    if (maxWidth <= 0 || maxHeight <= 0 || labelWidth <= 0 || labelHeight <= 0)
        return {};
    double scale = qMin(maxWidth / labelWidth, maxHeight / labelHeight);
    if (noExpansion)
        scale = qMin(scale, DrawSurface::screenDotsPerInchX() / 1000.0);
    width = qMax(1, int(std::lround(labelWidth * scale)));
    height = qMax(1, int(std::lround(labelHeight * scale)));
    auto picture = std::make_shared<DrawSurface>(width, height);
    picture->backColor = backColour;
    picture->clear();
    picture->setScale(0, 0, labelWidth, labelHeight);
    QPainter* dc = picture->painter();
    if (!dc) {
        width = height = 0;
        return {};
    }
    const QRegion face = document.getPageSettings()->getClipWin32RegionInPixels(picture.get());
    dc->setClipRegion(face, Qt::ReplaceClip);
    dc->fillRect(QRect(0, 0, width, height), Qt::white);
    clsDrawContext context;
    std::shared_ptr<clsWDORecordset> rows = records;
    context.batchInitialize(&document, drawMode, clsDrawDevice::dtPictureBox, picture, side, true, rows, true);
    if (QPainter* painter = picture->painter())
        painter->setClipRegion(face, Qt::ReplaceClip);
    std::shared_ptr<clsUpdateArea> none;
    design->getCurrentLayers()->translucentDraw(context, none);
    return picture->image();
}

} // namespace modDocumentRefresh
