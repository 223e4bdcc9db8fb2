/*
 * Changes which objects of a window's current layer are selected, and keeps handles, active object
 * and overlay in step. A marquee runs through three calls: initializeMarqueeTool sets the anchor
 * and shows the box, extendMarquee reshapes it, and selectObjectsWithinMarquee applies it and
 * hides it. marqueeVisible on the window links them, so the later two do nothing without the
 * first.
 */
#include "designer/modSelection.h"

#include "designer/modDocumentRefresh.h"
#include "designer/modProcessEvents.h"
#include "designer/modRefreshUIControls.h"
#include "designer/modToolboxImageControl.h"
#include "document/clsCollObj.h"
#include "document/clsLayer.h"

#include <cmath>

namespace modSelection {

void unselectAll(const DocumentWindowPtr& window, bool refreshControls)
{
    if (!window)
        return;
    const auto objects = window->getCurrentObjects();
    const auto selection = window->getSelection();
    if (!objects || !selection)
        return;
    selection->unselectSelection();
    modProcessEvents::unloadSelectorsFromForm(window);
    window->keyPressed = false;
    window->ghostVisible = false;
    window->setDragState(clsDocumentWindow::dsNone);
    objects->setActiveObject(nullptr);
    objects->unHighlightObject();
    window->highlightName.clear();
    modDocumentRefresh::repaintOverlay(window);
    if (refreshControls)
        modRefreshUIControls::refreshUIControls(window);
}

void selectAll(const DocumentWindowPtr& window)
{
    if (!window)
        return;
    const auto layer = window->getCurrentLayer();
    if (!layer || !layer->isVisible())
        return;
    unselectAll(window, false);
    // The pointer has to be current before anything is selected: with another tool, the refresh
    // below would reach applyToolMousePointer, which clears the selection again.
    modToolboxImageControl::selectTool(window, modToolboxImageControl::tcPointer);
    layer->getObjects()->selectAll();
    if (modProcessEvents::loadSelectorsOnForm(window)) {
        modProcessEvents::showSelectors(window, true);
        modRefreshUIControls::refreshUIControls(window);
    }
}

void initializeMarqueeTool(const DocumentWindowPtr& window, int shiftMask, qint32 x, qint32 y)
{
    if (!window)
        return;
    // A plain press starts a new selection. With a modifier and the pointer tool the old one
    // stays, so that the marquee can add to it or toggle it.
    if (shiftMask == 0 || modToolboxImageControl::getToolSelected() != modToolboxImageControl::tcPointer)
        unselectAll(window, false);
    window->areaStart = window->areaEnd = QPoint(x, y);
    window->rubberShapeKind = clsDocumentWindow::skRectangle;
    window->rubberShape = clsBoundingBox(x, y, 0, 0);
    window->marqueeVisible = true;
    modDocumentRefresh::repaintOverlay(window);
}

void extendMarquee(const DocumentWindowPtr& window, int shiftMask, qint32 x, qint32 y)
{
    if (!window || !window->marqueeVisible)
        return;
    // The box is rebuilt from the fixed anchor at each move, so dragging back across the start
    // works.
    window->areaEnd = QPoint(x, y);
    window->rubberShape = modProcessEvents::createBoxConsideringShiftMask(window->areaStart.x(), window->areaStart.y(),
                                                                         x, y, shiftMask);
    modDocumentRefresh::repaintOverlay(window);
}

void selectObjectsWithinMarquee(const DocumentWindowPtr& window, int shiftMask)
{
    if (!window)
        return;
    const auto objects = window->getCurrentObjects();
    if (!objects || !window->marqueeVisible)
        return;
    const clsBoundingBox marquee = window->rubberShape;
    // Object positions count from 1.
    for (int i = 1; i <= objects->getNumberOfObjects(); ++i) {
        const ObjectPtr object = objects->getObjectItem(i);
        if (!object || !object->isRectOnObject(&marquee))
            continue;
        // Exactly 1 or 2 toggles what the box touches; any other mask, 3 included, selects it.
        if (shiftMask == 1 || shiftMask == 2)
            object->setSelected(!object->isSelected());
        else
            object->setSelected(true);
    }
    // The first selected object becomes the active one. If nothing is selected, the active object
    // is left as it was.
    const auto selection = objects->getSelection();
    if (selection && selection->getNumberOfObjects() > 0)
        objects->setActiveObject(selection->getObjectItem(1));
    window->marqueeVisible = false;
    modDocumentRefresh::repaintOverlay(window);
    if (modProcessEvents::loadSelectorsOnForm(window)) {
        modProcessEvents::showSelectors(window, true);
        modRefreshUIControls::refreshUIControls(window);
    }
}

} // namespace modSelection
