/*
 * Turns mouse and keyboard input on a document window's canvas into selecting, moving, resizing
 * and drawing. Mouse events are routed by tool: the pointer tool starts a move, a handle drag or a
 * marquee, and the other tools drag a rubber line or shape whose outline the adders read on
 * release. The drag state, cursor points and ghost offsets live in the window, and objects stay
 * unchanged while the ghost follows the input. Arrow keys feed a synthetic point into the same
 * move path, so both kinds of input end in commitMoveOrResize, which applies the change and
 * records one undo step.
 */
#include "designer/modProcessEvents.h"

#include "base/modCLShare.h"
#include "designer/modAddObjects.h"
#include "designer/modDocumentRefresh.h"
#include "designer/modEditOperations.h"
#include "designer/modKeyCodes.h"
#include "designer/modProcessShortcutKeys.h"
#include "designer/modRefreshUIControls.h"
#include "designer/modSelection.h"
#include "designer/modToolboxImageControl.h"
#include "document/clsCollObj.h"
#include "document/clsDocument.h"
#include "document/clsLayer.h"
#include "document/infDocumentCanvas.h"
#include "objects/clsLine.h"
#include "objects/modDesignObjectTypes.h"

#include <limits>

#include <cmath>
#include <cstdlib>

namespace modProcessEvents {

namespace {
using modToolboxImageControl::ToolCode;

// Distance one arrow key-down moves the keyboard point along one axis, in the units of the
// objects' bounding boxes.
constexpr qint32 kKeyboardStep = 10;

// The shift mask for which the resize ghost was last drawn, and that of the key-down that last
// ended a keyboard operation; shared by all windows, as only one drag runs at a time.
int ghostMask = 0;
int lastKeyShift = 0;

qint32 whole(double value) { return qint32(std::nearbyint(value)); }

bool isLine(const clsObject& object) { return object.getObjectType() == modDesignObjectTypes::otLine; }

// Gives null both for an empty selection and for several objects, so one null check in a caller
// covers both cases. The collection counts from 1.
ObjectPtr singleSelected(const DocumentWindowPtr& window)
{
    const auto selection = window->getSelection();
    return selection && selection->getNumberOfObjects() == 1 ? selection->getObjectItem(1) : nullptr;
}

// Amounts added to the four edges of a box, negative meaning left or up. The two flags say that
// the left or top edge is not the one being dragged; they matter to modifyConsideringShiftMask,
// while the ghost uses just the four numbers.
struct EdgeOffsets {
    qint32 left = 0, top = 0, right = 0, bottom = 0;
    bool leftStays = false, topStays = false;
};

// Splits a drag into the edges its handle controls; handles run clockwise from 1 at the top left.
// For example handle 3 (top right) dragged by (5, -4) gives top -4 and right 5, with the left edge
// staying. An edge-centre handle ignores the other axis, and an unknown handle moves nothing.
EdgeOffsets getHandleEdgeOffsets(int handle, qint32 dx, qint32 dy)
{
    switch (handle) {
    case 1: return {dx, dy, 0, 0, false, false};
    case 2: return {0, dy, 0, 0, true, false};
    case 3: return {0, dy, dx, 0, true, false};
    case 4: return {0, 0, dx, 0, true, true};
    case 5: return {0, 0, dx, dy, true, true};
    case 6: return {0, 0, 0, dy, true, true};
    case 7: return {dx, 0, 0, dy, false, true};
    case 8: return {dx, 0, 0, 0, false, false};
    default: return {};
    }
}

// A line's handle 1 is its start point, handle 2 its end point.
EdgeOffsets lineOffsets(int handle, qint32 dx, qint32 dy)
{
    // For a line the four numbers are offsets of x and y at the start, then x and y at the end,
    // not of box edges. The start may therefore lie right of or below the end.
    if (handle == 1)
        return {dx, dy, 0, 0};
    if (handle == 2)
        return {0, 0, dx, dy};
    return {};
}

// Publishes the offsets for the overlay and repaints it; the object itself is not touched. Every
// activity other than acEnd leaves the ghost visible.
void setGhost(const DocumentWindowPtr& window, const EdgeOffsets& offsets, int activity)
{
    window->ghostOffsets[0] = offsets.left;
    window->ghostOffsets[1] = offsets.top;
    window->ghostOffsets[2] = offsets.right;
    window->ghostOffsets[3] = offsets.bottom;
    window->ghostVisible = activity != acEnd;
    modDocumentRefresh::repaintOverlay(window);
}

// The offsets of the resize the drag from the start point by (dx, dy) gives the object.
EdgeOffsets resizeOffsets(const clsObject& object, int handle, qint32 dx, qint32 dy, int mask)
{
    // Lines return before the mask is used, so neither modifier keys nor object locks affect how
    // their ends move.
    if (isLine(object))
        return lineOffsets(handle, dx, dy);
    const BoundingBoxPtr box = object.getBoundingBox();
    if (!box)
        return {};
    // The mask can move edges the handle does not control, so the offsets are read back as the
    // difference between the new box and the old one. If xMin goes from 100 to 90, left is -10.
    // The ghost and the final change both come through here, which keeps them alike for the same
    // mask.
    const clsBoundingBox changed = calculateNewMarqueeBounds(*box, handle, dx, dy, mask);
    return {changed.getXMin() - box->getXMin(), changed.getYMin() - box->getYMin(), changed.getXMax() - box->getXMax(),
            changed.getYMax() - box->getYMax()};
}

// Where a handle of the object sits: corners and edge centres clockwise from the top left, or a
// line's two ends.
QPoint handleCentre(const clsObject& object, int handle)
{
    const BoundingBoxPtr box = object.getBoundingBox();
    if (!box)
        return {};
    // A line has two handles, so any number other than 2 gives its start point.
    if (isLine(object))
        if (auto* line = dynamic_cast<const clsLine*>(object.getObjectData().get()))
            return handle == 2 ? QPoint(line->getX2(), line->getY2()) : QPoint(line->getX1(), line->getY1());
    const qint32 left = box->getXMin(), top = box->getYMin(), right = box->getXMax(), bottom = box->getYMax();
    // Dividing by 2.0 keeps the half for whole() to round: edges 0 and 5 give 2, edges 0 and 7
    // give 4.
    const qint32 midX = whole((left + right) / 2.0), midY = whole((top + bottom) / 2.0);
    switch (handle) {
    case 1: return {left, top};
    case 2: return {midX, top};
    case 3: return {right, top};
    case 4: return {right, midY};
    case 5: return {right, bottom};
    case 6: return {midX, bottom};
    case 7: return {left, bottom};
    case 8: return {left, midY};
    default: return {midX, midY};
    }
}

// The y axis points down, so Up subtracts. A key that is no arrow returns the point unchanged.
QPoint stepKeyboardPoint(const QPoint& point, int key)
{
    switch (key) {
    case modKeyCodes::kcLeft: return point + QPoint(-kKeyboardStep, 0);
    case modKeyCodes::kcUp: return point + QPoint(0, -kKeyboardStep);
    case modKeyCodes::kcRight: return point + QPoint(kKeyboardStep, 0);
    case modKeyCodes::kcDown: return point + QPoint(0, kKeyboardStep);
    default: return point;
    }
}

void beginKeyboardResize(const DocumentWindowPtr& window, int handle)
{
    // Must be set before beginHandleDrag, which reads it to choose the starting point of the drag.
    window->keyPressed = true;
    // Bounded by the visible area also when no keyboard move came first.
    window->confinement = window->getViewArea();
    beginHandleDrag(window, handle);
    // beginHandleDrag returns no result; when it declines, it leaves the drag state as it was. A
    // state other than dsResizing therefore means no resize began, and the flag is taken back so
    // that a later key release does not try to commit one.
    if (window->getDragState() != clsDocumentWindow::dsResizing) {
        window->keyPressed = false;
        return;
    }
    window->keyboardPoint = window->cursorStart;
    window->dragHandle = handle;
}

// Starts a keyboard operation if none is running, then takes one step in it, so the first key-down
// already moves the ghost by a full step. A plain arrow starts a move and Shift with an arrow a
// resize; other combinations start nothing.
void moveWithKeyboard(const DocumentWindowPtr& window, int key, int mask)
{
    if (!window->keyPressed) {
        if (mask == 0 && modKeyCodes::isArrow(key)) {
            QPoint point;
            beginSelectionMove(window, true, point);
            window->keyboardPoint = point;
        } else if (mask == smShift) {
            // The result is -1 for a key that is no arrow and for a selection that is not exactly
            // one object, so several objects can be moved but not resized from the keyboard.
            const int handle = getKeyboardResizeHandle(window, key);
            if (handle != -1)
                beginKeyboardResize(window, handle);
        } else {
            return;
        }
    }
    // Still unset when the selection was empty or the resize was declined, in which case there is
    // nothing to step.
    if (!window->keyPressed)
        return;
    // One resize drags one handle. Going from Shift+Right to Shift+Down changes the handle from 4
    // to 6, so the width change is committed as its own undo step before the height change starts
    // from a fresh point.
    if (mask != 0) {
        const int handle = getKeyboardResizeHandle(window, key);
        if (handle != window->dragHandle || window->getDragState() != clsDocumentWindow::dsResizing) {
            // Applied as the ghost was drawn, without the modifier keys.
            commitMoveOrResize(window, 0);
            beginKeyboardResize(window, handle);
            if (!window->keyPressed)
                return;
        }
    }
    const QPoint next = stepKeyboardPoint(window->keyboardPoint, key);
    const clsBoundingBox& area = window->confinement;
    // A step that would leave the area is dropped whole, not shortened: with a right limit of 500,
    // a point at 495 stays at 495 on Right. The limits themselves are allowed. What is tested is
    // the tracked point, not the edges of the selection.
    if (next.x() < area.getXMin() || next.x() > area.getXMax() || next.y() < area.getYMin()
        || next.y() > area.getYMax())
        return;
    window->keyboardPoint = next;
    // Mask 0 keeps Shift, which here means "resize", from also making the ghost proportional. The
    // drag state then decides whether the point moves or resizes the ghost.
    processPointerMove(window, 0, next.x(), next.y());
}
}

// ---- handles and boxes

bool loadSelectorsOnForm(const DocumentWindowPtr& window)
{
    // Rebuilds the handles of the current selection. No selection or no canvas counts as success,
    // so false means a null window or handles that could not be made.
    if (!window)
        return false;
    const auto objects = window->getCurrentObjects();
    const auto selection = window->getSelection();
    if (!objects || !selection || selection->getNumberOfObjects() == 0)
        return true;
    const bool single = selection->getNumberOfObjects() == 1;
    // Old handles go before new ones are loaded, from the whole object collection as well as from
    // the selection, so that none remain on objects no longer selected.
    objects->unloadSelectors();
    unloadSelectorsFromForm(window);
    infDocumentCanvas* canvas = window->getCanvas();
    if (!canvas)
        return true;
    if (!selection->loadSelectors(canvas->getHandleArray(), single)) {
        modCLShare::reportError(QStringLiteral("loadSelectorsOnForm"), 0, QStringLiteral("The handles could not be made."));
        // After a failure nothing stays selected, so a caller that gets false must not go on with
        // the selection it had; beginSelectionMove stops there.
        modSelection::unselectAll(window, true);
        return false;
    }
    return true;
}

bool unloadSelectorsFromForm(const DocumentWindowPtr& window)
{
    if (!window)
        return false;
    const auto selection = window->getSelection();
    if (selection && selection->getNumberOfObjects() > 0)
        selection->unloadSelectors();
    if (const auto objects = window->getCurrentObjects())
        objects->unloadSelectors();
    modDocumentRefresh::repaintOverlay(window);
    return true;
}

void showSelectors(const DocumentWindowPtr& window, bool visible)
{
    if (!window)
        return;
    const auto selection = window->getSelection();
    if (selection && selection->getNumberOfObjects() > 0)
        selection->showSelectors(visible);
    modDocumentRefresh::repaintOverlay(window);
}

// Builds the box of a drag from (x1, y1) to (x2, y2), in any direction. Without modifiers the two
// points are opposite corners, Shift makes a square, Ctrl takes the first point as the centre, and
// both together give a centred square.
clsBoundingBox createBoxConsideringShiftMask(qint32 x1, qint32 y1, qint32 x2, qint32 y2, int shiftMask)
{
    // Worked out in 64 bits because the distance between two 32-bit coordinates, and twice that
    // distance under Ctrl, may not fit in 32.
    const qint64 dx = std::llabs(qint64(x2) - x1);
    const qint64 dy = std::llabs(qint64(y2) - y1);
    qint64 left = qMin(x1, x2), top = qMin(y1, y2), width = dx, height = dy;
    switch (shiftMask & (smShift | smCtrl)) {
    case smShift: {
        // The shorter distance is the side, and the square grows from the first point towards the
        // pointer. From (100, 100) to (60, 130) the side is 30, so left is 70 and top is 100.
        const qint64 side = qMin(dx, dy);
        left = x1 < x2 ? x1 : x1 - side;
        top = y1 < y2 ? y1 : y1 - side;
        width = height = side;
        break;
    }
    case smCtrl:
        // The drag gives half the size on each axis: from (100, 100) to (60, 130) the box starts
        // at (60, 70) and is 80 by 60.
        left = x1 - dx;
        top = y1 - dy;
        width = 2 * dx;
        height = 2 * dy;
        break;
    case smShift | smCtrl: {
        // The side is twice the shorter distance, hence even, so halving it loses nothing. From
        // (100, 100) to (60, 130) it is 60 and the box starts at (70, 70).
        const qint64 side = qMin(2 * dx, 2 * dy);
        left = x1 - side / 2;
        top = y1 - side / 2;
        width = height = side;
        break;
    }
    default:
        break;
    }
    const auto fits = [](qint64 v) { return v >= std::numeric_limits<qint32>::min() && v <= std::numeric_limits<qint32>::max(); };
    // Checked before narrowing to 32 bits. On overflow the caller still receives a valid box, one
    // unit square at the origin, and has no other sign of the error than the report.
    if (!fits(left) || !fits(top) || !fits(width) || !fits(height)) {
        modCLShare::reportError(QStringLiteral("createBoxConsideringShiftMask"), 6, QStringLiteral("Overflow"));
        return clsBoundingBox(0, 0, 1, 1);
    }
    return clsBoundingBox(qint32(left), qint32(top), qint32(width), qint32(height));
}

// Snaps a line to horizontal, vertical or a 45 degree diagonal while Shift alone is held; Shift
// with Ctrl leaves the end free.
QPoint constrainLineEnd(qint32 x1, qint32 y1, qint32 x2, qint32 y2, int shiftMask)
{
    if (shiftMask != smShift)
        return {x2, y2};
    // A vertical line is returned early, since the slope below divides by the horizontal distance.
    if (x1 == x2)
        return {x1, y2};
    const qint32 dx = x2 - x1;
    const qint32 dy = y2 - y1;
    // From (0, 0), an end at (100, 30) has slope 0.3 and becomes (100, 0).
    const double slope = double(dy) / dx;
    const bool wide = std::abs(dx) >= std::abs(dy);
    // The boundary slopes 0.5 and 1.5 go to the diagonal.
    if (slope > -0.5 && slope < 0.5)
        return {x2, y1};
    // The diagonal takes the shorter distance for both axes: from (0, 0), (100, 70) becomes (70,
    // 70) and (80, 100) becomes (80, 80).
    if (slope >= 0.5 && slope <= 1.5)
        return wide ? QPoint(x1 + dy, y2) : QPoint(x2, y1 + dx);
    // On the falling slopes dx and dy have opposite signs, so the sign is turned to stay on the
    // pointer's side: from (0, 0), (100, -70) becomes (70, -70).
    if (slope <= -0.5 && slope >= -1.5)
        return wide ? QPoint(x1 - dy, y2) : QPoint(x2, y1 - dx);
    return {x1, y2};
}

// ---- the mouse, by tool

namespace {
// The rubber figure a tool drags out while its button is down; -1 for a tool that drags none.
int rubberShapeOfTool(int tool, int button)
{
    // Image, text and barcode tools share the rectangle, so the kind alone does not tell which
    // tool is drawing. Zoom drags an outline with the left button only; its right button still
    // acts on release.
    switch (tool) {
    case ToolCode::tcRectangle:
    case ToolCode::tcImage:
    case ToolCode::tcText:
    case ToolCode::tcBarcode:
    case ToolCode::tcBarcode2D:
        return clsDocumentWindow::skRectangle;
    case ToolCode::tcEllipse:
        return clsDocumentWindow::skEllipse;
    case ToolCode::tcZoom:
        return button == mbLeft ? clsDocumentWindow::skRectangle : -1;
    default:
        return -1;
    }
}
} // namespace

// Rounds the position and hands the press to the code of the selected tool. Modifiers are not
// passed on for lines and shapes, as a press has no extent to constrain yet.
void processMouseDown(const DocumentWindowPtr& window, int button, int shiftMask, double x, double y, int tool)
{
    if (!window)
        return;
    const qint32 ix = whole(x), iy = whole(y);
    switch (tool) {
    case ToolCode::tcPointer:
        if (button == mbLeft)
            processPointerEvent(window, meDown, shiftMask, ix, iy);
        break;
    case ToolCode::tcLine:
        drawLine(window, ix, iy, meDown, 0);
        break;
    default:
        if (const int kind = rubberShapeOfTool(tool, button); kind >= 0)
            drawShape(window, ix, iy, meDown, kind, 0);
        break;
    }
}

void processMouseMove(const DocumentWindowPtr& window, int button, int shiftMask, double x, double y, int tool)
{
    if (!window)
        return;
    const qint32 ix = whole(x), iy = whole(y);
    switch (tool) {
    case ToolCode::tcPointer:
        // Locked objects do not follow a drag; the release then finds nothing moved.
        if (window->getDragState() != clsDocumentWindow::dsNone
            && window->getDocument()->getDocumentSettings()->getLockObjects())
            break;
        processPointerEvent(window, meMove, shiftMask, ix, iy);
        break;
    case ToolCode::tcLine:
        drawLine(window, ix, iy, meMove, shiftMask);
        break;
    default:
        // The zoom outline is never made square.
        if (const int kind = rubberShapeOfTool(tool, button); kind >= 0)
            drawShape(window, ix, iy, meMove, kind, tool == ToolCode::tcZoom ? 0 : shiftMask);
        break;
    }
}

void processMouseUp(const DocumentWindowPtr& window, int button, int shiftMask, double x, double y, int tool)
{
    if (!window)
        return;
    // Right-button releases matter to the zoom tool alone; without this test one would finish a
    // drag or add an object.
    if (!(button == mbLeft || (button == mbRight && tool == ToolCode::tcZoom)))
        return;
    const qint32 ix = whole(x), iy = whole(y);
    switch (tool) {
    case ToolCode::tcPointer:
        processPointerEvent(window, meUp, shiftMask, ix, iy);
        break;
    case ToolCode::tcLine:
        drawLine(window, ix, iy, meUp, shiftMask);
        break;
    case ToolCode::tcRectangle:
        drawShape(window, ix, iy, meUp, clsDocumentWindow::skRectangle, shiftMask);
        break;
    case ToolCode::tcEllipse:
        drawShape(window, ix, iy, meUp, clsDocumentWindow::skEllipse, shiftMask);
        break;
    case ToolCode::tcZoom:
        // Closes the outline first; its corners and box stay stored in the window after it is
        // hidden. With the right button no outline was opened, so this merely repaints before the
        // zoom is applied.
        drawShape(window, ix, iy, meUp, clsDocumentWindow::skRectangle, 0);
        modDocumentRefresh::applyZoomTool(window, button);
        break;
    case ToolCode::tcImage:
    case ToolCode::tcText:
    case ToolCode::tcBarcode:
    case ToolCode::tcBarcode2D:
        // The adder reads the outline while it still shows, then it closes.
        if (window->rubberShapeVisible) {
            if (tool == ToolCode::tcImage)
                modAddObjects::addImageObject(window);
            else if (tool == ToolCode::tcText)
                modAddObjects::addTextFieldObject(window);
            else if (tool == ToolCode::tcBarcode)
                modAddObjects::addBarcodeObject(window);
            else
                modAddObjects::addBarcode2dObject(window);
        }
        window->rubberShapeVisible = false;
        modDocumentRefresh::repaintOverlay(window);
        break;
    default:
        break;
    }
}

// The release ignores its own position and mask: the line added ends where the last move put it,
// already constrained. Moves and releases without a press before them change nothing but still
// repaint.
void drawLine(const DocumentWindowPtr& window, qint32 x, qint32 y, int event, int shiftMask)
{
    if (!window)
        return;
    switch (event) {
    case meDown:
        window->rubberLineStart = window->rubberLineEnd = QPoint(x, y);
        window->rubberLineVisible = true;
        break;
    case meMove:
        if (window->rubberLineVisible)
            window->rubberLineEnd = constrainLineEnd(window->rubberLineStart.x(), window->rubberLineStart.y(), x, y,
                                                     shiftMask);
        break;
    case meUp:
        if (window->rubberLineVisible) {
            // The adder reads the rubber line while it still shows.
            modAddObjects::addLineObject(window);
            window->rubberLineVisible = false;
        }
        break;
    default:
        break;
    }
    modDocumentRefresh::repaintOverlay(window);
}

void drawShape(const DocumentWindowPtr& window, qint32 x, qint32 y, int event, int kind, int shiftMask)
{
    if (!window)
        return;
    switch (event) {
    case meDown:
        // The first corner stays fixed for the whole drag; each move rebuilds the box from it, so
        // pressing or releasing Shift midway takes effect at the next move.
        window->areaStart = window->areaEnd = QPoint(x, y);
        window->rubberShapeKind = kind;
        window->rubberShape = clsBoundingBox(x, y, 0, 0);
        window->rubberShapeVisible = true;
        break;
    case meMove:
        if (!window->rubberShapeVisible)
            break;
        window->areaEnd = QPoint(x, y);
        window->rubberShape = createBoxConsideringShiftMask(window->areaStart.x(), window->areaStart.y(), x, y,
                                                            shiftMask);
        break;
    case meUp:
        if (!window->rubberShapeVisible)
            break;
        // Only the rectangle and ellipse tools add here, reading the outline while it still shows.
        if (window->rubberShape.getWidth() > 0 && window->rubberShape.getHeight() > 0) {
            // The kind is not enough to choose the adder, because the zoom tool also releases a
            // rectangle through here.
            const int tool = modToolboxImageControl::getToolSelected();
            if (tool == ToolCode::tcEllipse && kind == clsDocumentWindow::skEllipse)
                modAddObjects::addEllipseObject(window);
            else if (tool == ToolCode::tcRectangle)
                modAddObjects::addRectangleObject(window);
        }
        window->rubberShapeVisible = false;
        break;
    default:
        break;
    }
    modDocumentRefresh::repaintOverlay(window);
}

// ---- the pointer tool

void processPointerEvent(const DocumentWindowPtr& window, int event, int shiftMask, qint32 x, qint32 y)
{
    switch (event) {
    case meDown: processPointerDown(window, shiftMask, x, y); break;
    case meMove: processPointerMove(window, shiftMask, x, y); break;
    case meUp: processPointerUp(window, shiftMask, x, y); break;
    default: break;
    }
}

// Selects what lies under the pointer and prepares to drag it, or starts a marquee on empty
// ground. The search stops at the first hit it can select, so among overlapping objects the one
// with the lowest index wins.
void processPointerDown(const DocumentWindowPtr& window, int shiftMask, qint32 x, qint32 y)
{
    if (!window)
        return;
    const auto objects = window->getCurrentObjects();
    if (!objects)
        return;
    bool hit = false;
    for (int i = 1; i <= objects->getNumberOfObjects(); ++i) {
        const ObjectPtr object = objects->getObjectItem(i);
        if (object && object->isPointOnObject(x, y)) {
            hit = true;
            if (showSelectorsForObject(window, shiftMask, i))
                break;
        }
    }
    if (!hit) {
        modSelection::initializeMarqueeTool(window, shiftMask, x, y);
        return;
    }
    // A Shift or Ctrl click may just have taken the last object out of the selection; then there
    // is nothing to drag and only the display is brought up to date.
    if (window->getSelectionCount() > 0) {
        QPoint point(x, y);
        beginSelectionMove(window, false, point);
    } else {
        modDocumentRefresh::repaintOverlay(window);
        modRefreshUIControls::refreshUIControls(window);
    }
}

void processPointerMove(const DocumentWindowPtr& window, int shiftMask, qint32 x, qint32 y)
{
    if (!window)
        return;
    // The drag state set on the press or by the keyboard decides the meaning of a move. With no
    // drag running it goes to the marquee, which gets no modifiers while the pointer tool is
    // selected.
    switch (window->getDragState()) {
    case clsDocumentWindow::dsMoving:
        showSelectors(window, false);
        updateMoveGhost(window, x, y, acStep);
        break;
    case clsDocumentWindow::dsResizing:
        resizeGhostImage(window, shiftMask, x, y, acStep);
        break;
    default:
        modSelection::extendMarquee(
            window, modToolboxImageControl::getToolSelected() == ToolCode::tcPointer ? 0 : shiftMask, x, y);
        break;
    }
}

void processPointerUp(const DocumentWindowPtr& window, int shiftMask, qint32 x, qint32 y)
{
    // The drag ends at the cursor point stored by the last move, so the release position is not
    // needed.
    Q_UNUSED(x);
    Q_UNUSED(y);
    if (!window)
        return;
    if (window->getDragState() == clsDocumentWindow::dsNone) {
        modSelection::selectObjectsWithinMarquee(window, shiftMask);
        return;
    }
    if (window->getSelectionCount() == 0)
        return;
    // Must come before the state is reset: applyMoveOrResize reads the drag state to tell a move
    // from a resize and would do nothing under dsNone.
    commitMoveOrResize(window, shiftMask);
    window->setDragState(clsDocumentWindow::dsNone);
    showSelectors(window, true);
}

// Updates the selection for a click on the object at a 1-based index. Shift or Ctrl alone toggles
// it; no modifier, or both together, selects it. Returns false when the index has no object, which
// lets the caller's search go on.
bool showSelectorsForObject(const DocumentWindowPtr& window, int shiftMask, int index)
{
    if (!window)
        return false;
    const auto objects = window->getCurrentObjects();
    const ObjectPtr object = objects ? objects->getObjectItem(index) : nullptr;
    if (!object) {
        modCLShare::reportError(QStringLiteral(" showSelectorsForObject"), 91, QStringLiteral("No object at the index."));
        return false;
    }
    if (const auto selection = objects->getSelection())
        selection->unloadSelectors();
    if (shiftMask == smShift || shiftMask == smCtrl) {
        object->setSelected(!object->isSelected());
        if (object->isSelected()) {
            objects->setActiveObject(object);
        } else if (objects->getActiveObject() == object) {
            // The active object has just left the selection, so the first remaining one takes
            // over, or none if the selection is now empty.
            const auto selection = objects->getSelection();
            objects->setActiveObject(selection && selection->getNumberOfObjects() > 0 ? selection->getObjectItem(1)
                                                                                     : nullptr);
        }
    } else {
        // Clicking an object that is already selected keeps the others selected too, so that a
        // whole selection can be dragged by any of its members.
        if (!object->isSelected()) {
            objects->unselectSelection();
            object->setSelected(true);
        }
        objects->setActiveObject(object);
    }
    return true;
}

// Starts moving the selection. With the mouse, point is the press position and is left alone; with
// the keyboard it is an output, set to the centre of the first selected object, from which the
// arrow steps are counted.
void beginSelectionMove(const DocumentWindowPtr& window, bool fromKeyboard, QPoint& point)
{
    if (!window)
        return;
    const auto selection = window->getSelection();
    if (!selection || selection->getNumberOfObjects() == 0)
        return;
    if (fromKeyboard) {
        window->keyPressed = true;
        const BoundingBoxPtr box = selection->getObjectItem(1)->getBoundingBox();
        // Whole-number halves: a box from 100 with width 45 gives 122.
        if (box)
            point = QPoint(box->getXMin() + box->getWidth() / 2, box->getYMin() + box->getHeight() / 2);
    } else if (!loadSelectorsOnForm(window)) {
        return;
    }
    showSelectors(window, false);
    window->setDragState(clsDocumentWindow::dsMoving);
    window->cursorStart = point;
    window->cursorEnd = point;
    updateMoveGhost(window, point.x(), point.y(), acFirst);
    window->confinement = window->getViewArea();
}

void updateMoveGhost(const DocumentWindowPtr& window, qint32 x, qint32 y, int activity)
{
    if (!window || window->getSelectionCount() == 0)
        return;
    window->cursorEnd = QPoint(x, y);
    const qint32 dx = x - window->cursorStart.x();
    const qint32 dy = y - window->cursorStart.y();
    // The same shift on opposite edges moves the ghost without changing its size. It is measured
    // from the start of the drag, so steps do not add up rounding errors.
    setGhost(window, {dx, dy, dx, dy}, activity);
}

// Starts a resize if the pointer tool is active and exactly one resizable object is selected;
// otherwise it returns silently with the drag state unchanged.
void beginHandleDrag(const DocumentWindowPtr& window, int handle)
{
    if (!window || modToolboxImageControl::getToolSelected() != ToolCode::tcPointer)
        return;
    const ObjectPtr object = singleSelected(window);
    if (!object || !object->isResizable())
        return;
    QPoint start = handleCentre(*object, handle);
    // The keyboard uses handle 4 or 6 for boxes, so the start is the middle of the right or the
    // bottom edge. A line keeps the end point found by handleCentre.
    if (window->keyPressed && !isLine(*object)) {
        const BoundingBoxPtr box = object->getBoundingBox();
        if (box)
            start = handle == 4 ? QPoint(box->getXMax(), (box->getYMin() + box->getYMax()) / 2)
                                : QPoint((box->getXMin() + box->getXMax()) / 2, box->getYMax());
    }
    window->cursorStart = start;
    window->cursorEnd = start;
    window->dragHandle = handle;
    showSelectors(window, false);
    window->setDragState(clsDocumentWindow::dsResizing);
    window->cursorStart = start;
    window->cursorEnd = start;
    ghostMask = 0;
    setGhost(window, {}, acFirst);
}

// Recomputes the ghost from the unchanged object and the whole distance since the start, not from
// the previous ghost, so a modifier pressed midway reshapes the entire drag.
void resizeGhostImage(const DocumentWindowPtr& window, int shiftMask, qint32 x, qint32 y, int activity)
{
    if (!window)
        return;
    const ObjectPtr object = singleSelected(window);
    if (!object)
        return;
    window->cursorEnd = QPoint(x, y);
    const int mask = addObjectLocksToMask(*object, shiftMask);
    setGhost(window,
             resizeOffsets(*object, window->dragHandle, x - window->cursorStart.x(), y - window->cursorStart.y(), mask),
             activity);
    ghostMask = mask;
}

clsBoundingBox calculateNewMarqueeBounds(const clsBoundingBox& box, int handle, qint32 dx, qint32 dy, int shiftMask)
{
    // Works on a copy; the box passed in keeps its values for the comparison in resizeOffsets.
    clsBoundingBox changed(box);
    const EdgeOffsets offsets = getHandleEdgeOffsets(handle, dx, dy);
    changed.modifyConsideringShiftMask(shiftMask & (smShift | smCtrl), offsets.left, offsets.top, offsets.right,
                                       offsets.bottom, offsets.leftStays, offsets.topStays);
    return changed;
}

// A locked aspect acts as if Shift were held and a locked centre as if Ctrl were. Bits are only
// added, so releasing a key does not lift a lock; an object with both locks gets both bits even
// from mask 0.
int addObjectLocksToMask(const clsObject& object, int shiftMask)
{
    int mask = shiftMask;
    if (object.isAspectLocked())
        mask |= smShift;
    if (object.isCenterLocked())
        mask |= smCtrl;
    return mask;
}

// Changes the objects by the distance between the stored cursor points and returns whether it did.
// A drag that ended where it began returns false, which keeps an empty step out of the undo
// history.
bool applyMoveOrResize(const DocumentWindowPtr& window, int shiftMask)
{
    if (!window || window->cursorStart == window->cursorEnd)
        return false;
    const qint32 dx = window->cursorEnd.x() - window->cursorStart.x();
    const qint32 dy = window->cursorEnd.y() - window->cursorStart.y();
    const auto objects = window->getCurrentObjects();
    if (!objects)
        return false;
    if (window->getDragState() == clsDocumentWindow::dsMoving) {
        objects->moveSelection(dx, dy);
        return true;
    }
    if (window->getDragState() != clsDocumentWindow::dsResizing)
        return false;
    const ObjectPtr object = singleSelected(window);
    if (!object)
        return false;
    const EdgeOffsets offsets =
        resizeOffsets(*object, window->dragHandle, dx, dy, addObjectLocksToMask(*object, shiftMask));
    object->modify(offsets.left, offsets.top, offsets.right, offsets.bottom);
    // Done after the resize, so the object is brought inside the largest view area before the
    // caller records its new state.
    object->confineTo(window->getMaxViewArea());
    return true;
}

// Finishes a drag: hides the ghost, applies the change and records it. Drag state and keyPressed
// are left to the callers, which must reset them afterwards or begin a new drag.
void commitMoveOrResize(const DocumentWindowPtr& window, int shiftMask)
{
    if (!window)
        return;
    const auto layer = window->getCurrentLayer();
    if (!layer)
        return;
    window->ghostVisible = false;
    const auto selection = window->getSelection();
    const int count = selection ? selection->getNumberOfObjects() : 0;
    const ObjectPtr object = count > 0 ? selection->getObjectItem(1) : nullptr;
    // The state before the change has to be captured here, ahead of applyMoveOrResize, because it
    // serves both as the "before" side of the undo step and as the source for a rollback.
    auto layerBefore = std::make_shared<clsLayer>();
    layerBefore->assignObject(layer.get());
    auto objectBefore = std::make_shared<clsObject>();
    if (object)
        objectBefore->assignObject(object.get());
    if (applyMoveOrResize(window, shiftMask)) {
        // One object is recorded by itself; a move of several is recorded as a change of the whole
        // layer, so that one undo brings all of them back.
        if (count > 1 || !object)
            modEditOperations::defineOperationModifyLayer(window, layerBefore.get(), layer.get(), false);
        else
            modEditOperations::defineOperationModifyObject(window, objectBefore.get(), object.get(), false);
    } else if (!layer->isSameAs(layerBefore.get())) {
        // A gesture that could not be applied leaves the layer as it was, so the history stays true.
        layer->assignObject(layerBefore.get());
        modDocumentRefresh::redrawUpdateArea(window, false);
    } else {
        modDocumentRefresh::repaintOverlay(window);
    }
    modRefreshUIControls::refreshUIControls(window);
}

// ---- the keyboard

void processCanvasKey(const DocumentWindowPtr& window, bool keyDown, int key, int shiftMask)
{
    if (keyDown)
        processKeyDown(window, key, shiftMask);
    else
        processKeyUp(window, key);
}

void processKeyDown(const DocumentWindowPtr& window, int key, int shiftMask)
{
    if (!window)
        return;
    // Plain Esc ends a keyboard operation cleanly before the shortcut clears the selection.
    if (key == modKeyCodes::kcEscape && shiftMask == 0 && window->keyPressed)
        cancelKeyboardMove(window, shiftMask);
    modProcessShortcutKeys::processShortcutKey(window, key, shiftMask);
    // Tested again after the shortcut, which may have emptied the selection.
    if (window->getSelectionCount() == 0)
        return;
    if (window->keyPressed) {
        // Repeated arrows with an unchanged modifier extend the running operation, so holding a
        // key down builds up one change. Any other key-down first commits what is shown, then may
        // start a new operation below.
        const bool continues = shiftMask != smCtrl && shiftMask == lastKeyShift && modKeyCodes::isArrow(key);
        if (!continues) {
            lastKeyShift = shiftMask;
            // Plain Esc was dealt with above and has cleared keyPressed, so this branch serves Esc
            // pressed with a modifier.
            if (key == modKeyCodes::kcEscape) {
                cancelKeyboardMove(window, shiftMask);
                return;
            }
            endKeyboardMove(window, shiftMask);
        }
    }
    moveWithKeyboard(window, key, shiftMask);
}

// Releasing an arrow or Shift commits the running keyboard operation, so one press, however long
// it repeats, can become one undo step. Delete acts on release as well.
void processKeyUp(const DocumentWindowPtr& window, int key)
{
    if (!window)
        return;
    if (modKeyCodes::isArrow(key) || key == modKeyCodes::kcShift) {
        if (!window->keyPressed)
            return;
        // The operation has lost its selection or its drag state, so there is nothing to commit
        // and just the flag is cleared.
        if (window->getSelectionCount() == 0 || window->getDragState() == clsDocumentWindow::dsNone) {
            window->keyPressed = false;
            return;
        }
        commitMoveOrResize(window, 0);
        window->setDragState(clsDocumentWindow::dsNone);
        window->keyPressed = false;
        showSelectors(window, true);
        return;
    }
    if (key == modKeyCodes::kcDelete)
        modEditOperations::deleteSelection(window);
}

int getKeyboardResizeHandle(const DocumentWindowPtr& window, int key)
{
    if (!window || !modKeyCodes::isArrow(key))
        return -1;
    const ObjectPtr object = singleSelected(window);
    if (!object)
        return -1;
    // From the keyboard a line is resized by moving its end point, whichever arrow is used; its
    // start stays put.
    if (isLine(*object))
        return 2;
    // Left and Right drag the right edge, Up and Down the bottom edge, so the top left corner
    // stays in place unless a centre lock applies.
    return key == modKeyCodes::kcLeft || key == modKeyCodes::kcRight ? 4 : 6;
}

// Hiding the ghost is enough to cancel, as the objects have not been changed yet. A part already
// committed when the resize handle changed stays and has its own undo step.
void cancelKeyboardMove(const DocumentWindowPtr& window, int shiftMask)
{
    Q_UNUSED(shiftMask);
    if (!window)
        return;
    window->ghostVisible = false;
    window->keyPressed = false;
    window->setDragState(clsDocumentWindow::dsNone);
    showSelectors(window, true);
}

void endKeyboardMove(const DocumentWindowPtr& window, int shiftMask)
{
    Q_UNUSED(shiftMask);
    if (!window)
        return;
    // The keyboard ghost is drawn without the modifier keys; the change applied is the one shown,
    // so Shift (which chose resizing) does not make it proportional.
    commitMoveOrResize(window, 0);
    window->keyPressed = false;
    window->setDragState(clsDocumentWindow::dsNone);
    showSelectors(window, true);
}

} // namespace modProcessEvents
