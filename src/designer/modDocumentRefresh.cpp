/*
 * Brings the canvas of a document window back in step with its document, and draws a design off
 * screen for previews. A full redraw runs the live-record check first and then hands a null area
 * to the routine that partial redraws use, so both share the wait pointer and the optional control
 * refresh. Zooming changes the document's zoom value and then has the canvas arrange itself. The
 * preview needs no window: it borrows the document's current design, switches its side for the
 * drawing and returns an image.
 */
#include "designer/modDocumentRefresh.h"

#include "base/clsUpdateArea.h"
#include "data/core/clsWDORecordset.h"
#include "data/query/modWDODialogs.h"
#include "data/session/clsWDOSession.h"
#include "designer/modDesignerCommands.h"
#include "designer/modProcessEvents.h"
#include "designer/modRefreshUIControls.h"
#include "document/clsDocument.h"
#include "document/infDocumentCanvas.h"
#include "document/modDocumentManagement.h"
#include "platform/DrawSurface.h"
#include "text/modMSGDB.h"
#include "util/clsMousePointer.h"
#include "render/clsDrawContext.h"

#include <QPainter>

#include <cmath>

namespace modDocumentRefresh {

void updateDocumentAreas(const DocumentWindowPtr& window, const clsUpdateArea* area, bool refreshControls)
{
    if (!window)
        return;
    // The hourglass shows while the canvas redraws; the pointer before it returns when this ends.
    clsMousePointer pointer;
    pointer.showWaitingState();
    if (infDocumentCanvas* canvas = window->getCanvas())
        canvas->redrawDocument(area);
    // Restored here and not left to the destructor, so the controls are refreshed with the normal
    // pointer.
    pointer.restorePreviousState();
    if (refreshControls)
        modRefreshUIControls::refreshUIControls(window);
}

void redrawUpdateArea(const DocumentWindowPtr& window, bool refreshControls)
{
    // The check comes first because it may move the recordset to a chosen record, which the redraw
    // then shows. Its result is not needed: the window is redrawn either way.
    checkLiveDataRecord(window);
    updateDocumentAreas(window, nullptr, refreshControls);
}

bool checkLiveDataRecord(const DocumentWindowPtr& window)
{
    if (!window || !modDesignerCommands::getPreviewData() || !window->getDocument()->isLinkedWithDB())
        return false;
    // The preview fetches the records it needs; only a design left on no record asks.
    const auto records = modDesignerCommands::getPreviewRecords(window);
    if (records && records->isPointingToValidRecord())
        return false;
    const auto document = window->getDocument();
    const auto session = document->getWDOSession();
    // True means that the user was asked, not that a record was chosen; a declined message or a
    // missing session ends here too.
    if (!modMSGDB::showMsgNoLiveDataRecord(document->getCaption()) || !session)
        return true;
    bool importSettingsModified = false;
    constexpr int kPurposeLiveData = 3;
    if (modWDODialogs::showWDORecordSelectionDialog(0, session.get(), false, false, nullptr, kPurposeLiveData,
                                                    importSettingsModified)) {
        if (const auto chosen = session->getRecordset())
            chosen->setAbsolutePosition(chosen->getSelectionList().getFirstSelectedItem(), false);
    }
    return true;
}

void refreshAllDocumentWindows()
{
    const DocumentWindowPtr active = modDocumentManagement::getActiveDocumentWindow();
    for (const DocumentWindowPtr& window : modDocumentManagement::getDocumentWindows()) {
        // Controls are left out for each window and refreshed once at the end, for the active
        // window alone.
        redrawUpdateArea(window, false);
        if (window == active)
            modProcessEvents::showSelectors(window, true);
    }
    if (active)
        modRefreshUIControls::refreshUIControls(active);
}

void repaintOverlay(const DocumentWindowPtr& window)
{
    if (window && window->getCanvas())
        window->getCanvas()->repaintOverlay();
}

bool applyZoomTool(const DocumentWindowPtr& window, int button)
{
    if (!window || (button != 1 && button != 2))
        return false;
    constexpr double kStep = 1.25;
    constexpr double kLowest = 10;
    constexpr double kHighest = 1600;
    const auto document = window->getDocument();
    const double zoom = document->getZoomValue();
    double next = button == 2 ? zoom / kStep : zoom * kStep;
    const clsBoundingBox& dragged = window->rubberShape;
    const clsBoundingBox view = window->getViewArea();
    const double draggedArea = double(dragged.getWidth()) * dragged.getHeight();
    const double viewArea = double(view.getWidth()) * view.getHeight();
    // A drag below a thousandth of the view's area counts as a click. With a view of 800 by 600 at
    // 100 percent, dragging 200 by 100 gives ratios 4 and 6; the smaller one keeps the whole
    // rectangle visible, so the zoom becomes 400. Dragging 10 by 10 is only 0.0002 of the view and
    // gives the step to 125.
    if (button == 1 && draggedArea > 0 && viewArea > 0 && draggedArea / viewArea > 0.001)
        next = zoom * qMin(double(view.getWidth()) / dragged.getWidth(), double(view.getHeight()) / dragged.getHeight());
    next = qBound(kLowest, next, kHighest);
    // At 1600 a step in gives 2000, which is cut back to 1600, so nothing counts as zoomed and the
    // canvas is not arranged again.
    const bool zoomed = !qFuzzyCompare(next, zoom);
    if (zoomed) {
        document->setZoomValue(next);
        if (infDocumentCanvas* canvas = window->getCanvas())
            canvas->arrangeCanvas();
    }
    // The pointer tells which way the zoom went, or that it could go no further.
    window->cursorName = !zoomed ? QStringLiteral("ZOOM") : button == 2 ? QStringLiteral("ZOOMM") : QStringLiteral("ZOOMP");
    if (infDocumentCanvas* canvas = window->getCanvas())
        canvas->applyCursor();
    return zoomed;
}

QImage generateDocumentPreview(clsDocument& document, int side, const std::shared_ptr<clsWDORecordset>& records,
                               int maxWidth, int maxHeight, quint32 backColour, bool noExpansion, int& width,
                               int& height, int drawMode)
{
    // Zeroed first, so the early returns report an empty size with the null picture.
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
    // The tighter direction decides: a label of 4000 by 2000 in a maximum of 200 by 200 gives 0.05
    // and 0.1, so the picture is 200 by 100.
    double scale = qMin(maxWidth / labelWidth, maxHeight / labelHeight);
    if (noExpansion)
        scale = qMin(scale, DrawSurface::screenDotsPerInchX() / 1000.0);
    // A very narrow label still gets one pixel, as a surface needs a size above zero.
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
    // The clip keeps the white fill inside the label face, so the back colour stays visible around
    // it.
    dc->setClipRegion(face, Qt::ReplaceClip);
    dc->fillRect(QRect(0, 0, width, height), Qt::white);
    clsDrawContext context;
    std::shared_ptr<clsWDORecordset> rows = records;
    context.batchInitialize(&document, drawMode, clsDrawDevice::dtPictureBox, picture, side, true, rows, true);
    // Set again because the context was initialised on this same surface in between; the layers
    // must be drawn within the face whatever that left behind.
    if (QPainter* painter = picture->painter())
        painter->setClipRegion(face, Qt::ReplaceClip);
    std::shared_ptr<clsUpdateArea> none;
    design->getCurrentLayers()->translucentDraw(context, none);
    return picture->image();
}

} // namespace modDocumentRefresh
