/*
 * Turns a single key press on the canvas into one action on the window's selection, highlight or
 * tool. processShortcutKey looks at the modifiers first, then tries the alignment letters, then
 * the remaining keys. The highlight is a keyboard cursor apart from the selection: N and P move
 * it, Space turns it into a selection, Enter and Esc drop it. It is held both as a flag on the
 * object and as the window's highlightName, and the highlight helper writes the two together.
 */
#include "designer/modProcessShortcutKeys.h"

#include "designer/modAlign.h"
#include "designer/modDocumentRefresh.h"
#include "designer/modKeyCodes.h"
#include "designer/modObjectArrangement.h"
#include "designer/modProcessEvents.h"
#include "designer/modRefreshUIControls.h"
#include "designer/modSelection.h"
#include "designer/modToolboxImageControl.h"
#include "document/clsCollObj.h"
#include "document/clsLayer.h"

namespace modProcessShortcutKeys {

namespace {
enum Letter : int { kB = 66, kC = 67, kG = 71, kH = 72, kL = 76, kM = 77, kN = 78, kO = 79, kP = 80, kR = 82,
                    kS = 83, kT = 84, kU = 85, kW = 87, kZ = 90 };

WindowKeyCommand& windowCommand()
{
    // A local static exists from the first call on, so the command can be installed at any point
    // of start-up. Until then it is an empty function, which the Enter case tests for.
    static WindowKeyCommand command;
    return command;
}

// Doubles as the test for an alignment key. Such a key sets one axis and leaves the other at 0, so
// L gives hcLeft with vertical 0; another key returns false with both at 0.
bool alignmentOf(int key, int& horizontal, int& vertical)
{
    horizontal = vertical = 0;
    switch (key) {
    case kL: horizontal = modAlign::hcLeft; return true;
    case kC: horizontal = modAlign::hcCentre; return true;
    case kR: horizontal = modAlign::hcRight; return true;
    case kT: vertical = modAlign::vcTop; return true;
    case kM: vertical = modAlign::vcMiddle; return true;
    case kB: vertical = modAlign::vcBottom; return true;
    default: return false;
    }
}

bool dragging(const DocumentWindowPtr& window) { return window->getDragState() != clsDocumentWindow::dsNone; }

void highlight(const DocumentWindowPtr& window, const ObjectPtr& object)
{
    // The old highlight is cleared before the new object is marked, as that object comes from the
    // same collection. A null object just removes the highlight.
    if (const auto objects = window->getCurrentObjects())
        objects->unHighlightObject();
    if (object)
        object->setHightlighted(true);
    window->highlightName = object ? object->getObjectName() : QString();
    modDocumentRefresh::repaintOverlay(window);
}

bool canEdit(const DocumentWindowPtr& window, int tool)
{
    const auto layer = window->getCurrentLayer();
    return layer && (layer->isVisible() || tool == modToolboxImageControl::tcZoom);
}
}

void setWindowKeyCommand(WindowKeyCommand command) { windowCommand() = std::move(command); }

void processShortcutKey(const DocumentWindowPtr& window, int key, int shiftMask)
{
    if (!window)
        return;
    // Space comes ahead of the modifier test so that its whole mask, Ctrl and Alt included,
    // reaches showSelectorsForObject.
    if (key == modKeyCodes::kcSpace) {
        selectHighlightedObject(window, shiftMask);
        return;
    }
    // The mask is a sum, so Shift with Ctrl is 3 and is dropped here, as are Ctrl or Alt alone.
    if (shiftMask != 0 && shiftMask != modProcessEvents::smShift)
        return;
    const bool shift = shiftMask == modProcessEvents::smShift;
    int horizontal = 0;
    int vertical = 0;
    if (alignmentOf(key, horizontal, vertical)) {
        shift ? alignSelectionByShiftKey(key, window) : alignSelectionByKey(key, window);
        return;
    }
    switch (key) {
    case kH:
    case kW:
        if (shift)
            modAlign::makeSelectionSameSize(window, key == kH ? modAlign::scHeight : modAlign::scWidth);
        else
            modObjectArrangement::stretchSelectedObject(window, key == kH ? modObjectArrangement::smHeight
                                                                          : modObjectArrangement::smWidth);
        break;
    case kG: modObjectArrangement::groupSelectedObjects(window); break;
    case kU: modObjectArrangement::ungroupSelectedObject(window); break;
    case kO: modObjectArrangement::makeSelectedObjectSymmetric(window, shift); break;
    case modKeyCodes::kcReturn:
        // The highlight goes before the window's command runs, so it does not linger on the canvas
        // behind whatever the command opens.
        highlight(window, nullptr);
        if (windowCommand())
            windowCommand()(window, key, shiftMask);
        break;
    case kN:
    case kP: highlightNextObject(window, key); break;
    case kS: selectPointerTool(window); break;
    case kZ: selectZoomTool(window); break;
    case modKeyCodes::kcEscape:
        modSelection::unselectAll(window, true);
        highlight(window, nullptr);
        break;
    default: break;
    }
}

void alignSelectionByKey(int key, const DocumentWindowPtr& window)
{
    int horizontal = 0;
    int vertical = 0;
    if (!window || dragging(window) || !window->getSelection() || !alignmentOf(key, horizontal, vertical))
        return;
    modAlign::alignSelection(window, horizontal, vertical, modAlign::rcPage);
}

void alignSelectionByShiftKey(int key, const DocumentWindowPtr& window)
{
    int horizontal = 0;
    int vertical = 0;
    if (!window || dragging(window) || !alignmentOf(key, horizontal, vertical))
        return;
    const int count = window->getSelectionCount();
    if (count == 0)
        return;
    // A single object has no other to line up with, so it falls back to the page; from two objects
    // on, the active object is the reference.
    modAlign::alignSelection(window, horizontal, vertical, count == 1 ? modAlign::rcPage : modAlign::rcActiveObject);
}

int getNextObjectIndex(int key, int index, int count)
{
    // N counts down and P up, both staying within 1 to count: with 5 objects, N goes from 1 to 5
    // and P from 5 to 1.
    if (key == kN)
        return index - 1 < 1 ? count : index - 1;
    if (key == kP)
        return index + 1 > count ? 1 : index + 1;
    return index;
}

// Steps from the highlighted object, else from the first selected one, else starts at an end of
// the list. With 4 objects and the third highlighted, N returns the second and P the fourth. The
// old flag is switched off here, but marking the returned object is left to the caller.
ObjectPtr getNextObjectToHighlight(const clsCollObj* objects, int key)
{
    if (!objects)
        return nullptr;
    const int count = objects->getNumberOfObjects();
    for (int i = 1; i <= count; ++i)
        if (objects->getObjectItem(i)->isHightlighted()) {
            objects->getObjectItem(i)->setHightlighted(false);
            return objects->getObjectItem(getNextObjectIndex(key, i, count));
        }
    for (int i = 1; i <= count; ++i)
        if (objects->getObjectItem(i)->isSelected())
            return objects->getObjectItem(getNextObjectIndex(key, i, count));
    return key == kN ? objects->getObjectItem(count) : objects->getObjectItem(1);
}

void highlightNextObject(const DocumentWindowPtr& window, int key)
{
    if (!window || modToolboxImageControl::getToolSelected() != modToolboxImageControl::tcPointer)
        return;
    const auto objects = window->getCurrentObjects();
    if (!objects)
        return;
    highlight(window, getNextObjectToHighlight(objects.get(), key));
}

void selectHighlightedObject(const DocumentWindowPtr& window, int shiftMask)
{
    const auto objects = window ? window->getCurrentObjects() : nullptr;
    if (!objects)
        return;
    bool found = false;
    for (int i = 1; i <= objects->getNumberOfObjects(); ++i)
        if (objects->getObjectItem(i)->isHightlighted()) {
            // Records only that a highlighted object was met; the loop looks for a further one
            // when showSelectorsForObject returns false.
            found = true;
            if (modProcessEvents::showSelectorsForObject(window, shiftMask, i))
                break;
        }
    if (!found || !modProcessEvents::loadSelectorsOnForm(window))
        return;
    modProcessEvents::showSelectors(window, true);
    highlight(window, nullptr);
    // No mouse release follows a key press, so the drag state is reset here.
    window->setDragState(clsDocumentWindow::dsNone);
    modRefreshUIControls::refreshUIControls(window);
}

void selectPointerTool(const DocumentWindowPtr& window)
{
    if (window && modToolboxImageControl::getToolSelected() != modToolboxImageControl::tcPointer
        && canEdit(window, modToolboxImageControl::tcPointer))
        modToolboxImageControl::selectTool(window, modToolboxImageControl::tcPointer);
}

void selectZoomTool(const DocumentWindowPtr& window)
{
    if (window && modToolboxImageControl::getToolSelected() != modToolboxImageControl::tcZoom)
        modToolboxImageControl::selectTool(window, modToolboxImageControl::tcZoom);
}

} // namespace modProcessShortcutKeys
