/*
 * Carries out the designer's edits and puts them on the document's undo history. An edit copies
 * the object or layer first, changes the live one in place, builds an operation from both states
 * and pushes it. Object edits then redraw the area the operation reports, while layer edits mostly
 * redraw the whole document. Applying from the property editor differs: it changes the original
 * and redraws, but pushes nothing here, and an installed handler can take the whole step over.
 */
#include "designer/modEditOperations.h"

#include "base/clsUpdateArea.h"
#include "base/modApp.h"
#include "base/modCLShare.h"
#include "designer/infPropertyEditorDialog.h"
#include "designer/modDocumentRefresh.h"
#include "designer/modProcessEvents.h"
#include "designer/modRefreshUIControls.h"
#include "designer/modSelection.h"
#include "designer/modToolboxImageControl.h"
#include "document/clsDocument.h"
#include "document/clsEditHistory.h"
#include "document/modDocumentManagement.h"
#include "objects/clsClipboard.h"

namespace modEditOperations {

namespace {
constexpr int kPropertyRecalculate = 11;

// Holds the installed handler in a function-local static, so it exists from first use on. An empty
// handler selects the built-in way of applying.
AppliedChange& appliedChange()
{
    static AppliedChange handler;
    return handler;
}

// The original takes the dialog's object and fits its size to it.
bool copyIntoOriginal(infPropertyEditorDialog& dialog)
{
    const auto original = dialog.getOriginalObject();
    const auto current = dialog.fetchCurrentObject();
    // Checked before anything is written, so a false result means that the original is unchanged.
    if (!original || !current)
        return false;
    original->assignObject(current.get());
    // The refit must follow the assignment, since it measures the content just taken over.
    original->setProperty(kPropertyRecalculate, QVariant());
    return true;
}

// Gives the state before an edit. The live layer itself is changed in place, so pointers to it
// stay good while the copy goes into the operation or is assigned back.
std::shared_ptr<clsLayer> copyOfLayer(const clsLayer& layer)
{
    auto copy = std::make_shared<clsLayer>();
    copy->assignObject(&layer);
    return copy;
}

std::shared_ptr<clsObject> copyOfObject(const clsObject& object)
{
    auto copy = std::make_shared<clsObject>();
    copy->assignObject(&object);
    return copy;
}

// The run's clipboard; without a running application (a bare designer) one of its own.
std::shared_ptr<clsClipboard> clipboardOfRun()
{
    if (auto clipboard = modApp::getClipboard())
        return clipboard;
    // Static, so that a copy and a later paste meet the same clipboard.
    static const auto own = std::make_shared<clsClipboard>();
    return own;
}

// Expects a window that is not null; the callers have checked it.
void push(const DocumentWindowPtr& window, const EditOperationPtr& operation)
{
    window->getDocument()->getDocumentHistory()->pushOperation(operation);
}
}

void defineOperationModifyObject(const DocumentWindowPtr& window, const clsObject* before, const clsObject* after,
                                 bool refreshControls)
{
    if (!window || !before || !after)
        return;
    const auto objects = window->getCurrentObjects();
    // Positions count from 1, and 0 stands for an object that was not found or for a window
    // without current objects.
    const int position = objects ? objects->getObjectPosition(after) : 0;
    if (position == 0) {
        modCLShare::reportError(QStringLiteral("defineOperationModifyObject"), 91,
                                QStringLiteral("The object is not on the current layer."));
        return;
    }
    auto operation = std::make_shared<clsEditOperation>();
    operation->defineOperationModifyObject(window->getDocument(), window->getCurrentDesignIndex(),
                                           window->getDesignSide(), window->getCurrentLayerIndex(), before, after,
                                           position);
    push(window, operation);
    // Taken from the operation, so that the redraw is limited to what the operation says it
    // touched.
    const auto area = operation->getUpdatedArea(window->getDocWidth(), window->getDocHeight());
    modDocumentRefresh::updateDocumentAreas(window, area.get(), refreshControls);
}

void defineOperationModifyLayer(const DocumentWindowPtr& window, const clsLayer* before, const clsLayer* after,
                                bool refreshControls)
{
    if (!window || !before || !after)
        return;
    auto operation = std::make_shared<clsEditOperation>();
    operation->defineOperationModifyLayer(window->getDocument(), window->getCurrentDesignIndex(),
                                          window->getDesignSide(), before, after, window->getCurrentLayerIndex());
    push(window, operation);
    modDocumentRefresh::redrawUpdateArea(window, refreshControls);
}

void deleteSelection(const DocumentWindowPtr& window)
{
    // A running drag still works with the selected objects, so they must not vanish under it.
    if (!window || window->getDragState() != clsDocumentWindow::dsNone)
        return;
    const auto layer = window->getCurrentLayer();
    const auto selection = window->getSelection();
    if (!layer || !selection || selection->getNumberOfObjects() == 0)
        return;
    const int count = selection->getNumberOfObjects();
    // The count and the area are read while the objects are still selected; the choice of redraw
    // below depends on both.
    const BoundingBoxPtr firstArea = selection->getObjectItem(1)->getUpdateArea();
    const auto before = copyOfLayer(*layer);
    // The handles go before their objects, so that none is left standing for a deleted one.
    modProcessEvents::unloadSelectorsFromForm(window);
    layer->deleteSelectionFromLayer();
    auto operation = std::make_shared<clsEditOperation>();
    operation->defineOperationModifyLayer(window->getDocument(), window->getCurrentDesignIndex(),
                                          window->getDesignSide(), before.get(), layer.get(),
                                          window->getCurrentLayerIndex());
    push(window, operation);
    // One deleted object needs only its own area drawn again; several, or one without an area,
    // take the full redraw.
    if (count == 1 && firstArea) {
        clsUpdateArea area;
        area.addTile(firstArea.get());
        modDocumentRefresh::updateDocumentAreas(window, &area, true);
    } else {
        modDocumentRefresh::redrawUpdateArea(window, true);
    }
}

void copyToClipboard(const DocumentWindowPtr& window, bool cut)
{
    if (!window)
        return;
    const auto objects = window->getCurrentObjects();
    const auto selection = window->getSelection();
    const auto clipboard = clipboardOfRun();
    if (!objects || !selection || selection->getNumberOfObjects() == 0 || !clipboard)
        return;
    QList<ObjectPtr> copied;
    int activeIndex = 0;
    for (int i = 1; i <= selection->getNumberOfObjects(); ++i) {
        const ObjectPtr object = selection->getObjectItem(i);
        copied.append(object);
        // Counts from 1 like the selection: with A, B and C selected and B active it is 2. It
        // stays 0 when the active object is not among them.
        if (object == objects->getActiveObject())
            activeIndex = i;
    }
    clipboard->copySelection(copied, activeIndex);
    // Cutting deletes only after the clipboard has been filled. The deletion refreshes the
    // controls through its own redraw, so only a plain copy asks for it here.
    if (cut)
        deleteSelection(window);
    else
        modRefreshUIControls::refreshUIControls(window);
}

void pasteToDocument(const DocumentWindowPtr& window, const QList<std::shared_ptr<clsObject>>& objects)
{
    if (!window || objects.isEmpty())
        return;
    const auto layer = window->getCurrentLayer();
    if (!layer)
        return;
    clsBoundingBox bounds = window->getViewArea();
    bounds.shrinkCenteredBy(10);
    // Done before the snapshot and the paste, so the old objects are no longer selected when the
    // new ones come in.
    modSelection::unselectAll(window, false);
    const auto before = copyOfLayer(*layer);
    clsCollObj pasted;
    for (const ObjectPtr& object : objects) {
        // The layer gets copies, so the caller's objects, such as those of the clipboard, stay
        // apart from later edits and can be pasted again.
        ObjectPtr copy = copyOfObject(*object);
        pasted.addObjectToBottom(copy);
    }
    layer->pasteObjects(&pasted, &bounds);
    if (!modProcessEvents::loadSelectorsOnForm(window)) {
        // Nothing may stay in the document that the history does not know of.
        layer->assignObject(before.get());
        modDocumentRefresh::redrawUpdateArea(window, true);
        return;
    }
    modToolboxImageControl::selectTool(window, modToolboxImageControl::tcPointer);
    // Recorded only once the handles are loaded, because the way out above takes the paste back
    // without touching the history. Controls wait for the end, when tool and handles are settled.
    defineOperationModifyLayer(window, before.get(), layer.get(), false);
    modProcessEvents::showSelectors(window, true);
    modRefreshUIControls::refreshUIControls(window);
}

void pasteFromClipboard(const DocumentWindowPtr& window)
{
    if (const auto clipboard = clipboardOfRun())
        pasteToDocument(window, clipboard->getCopiedObjects());
}

void resizeObject(const DocumentWindowPtr& window, const std::shared_ptr<clsObject>& object, qint32 width,
                  qint32 height)
{
    if (!window || !object)
        return;
    const BoundingBoxPtr oldBox = object->getBoundingBox();
    if (!oldBox) {
        modCLShare::reportError(QStringLiteral("resizeObject"), 91, QStringLiteral("The object has no bounds."));
        return;
    }
    const auto before = copyOfObject(*object);
    // The locks are combined as bits: 1 for the aspect, 2 for the centre, 3 for both.
    const int mode = (object->isAspectLocked() ? 1 : 0) + (object->isCenterLocked() ? 2 : 0);
    clsBoundingBox newBox(*oldBox);
    // The box takes changes in size, not sizes: asking 300 by 100 of an object 200 by 100 passes
    // 100 and 0. With a lock set the resulting box may differ from the size asked for, so the
    // steps below read newBox and not the arguments.
    newBox.modifyConsideringShiftMask(mode, 0, 0, width - oldBox->getWidth(), height - oldBox->getHeight(), true,
                                      true);
    if (object->getObjectType() == 0)
        object->resize(newBox.getWidth(), newBox.getHeight());
    else
        object->modify(newBox.getXMin() - oldBox->getXMin(), newBox.getYMin() - oldBox->getYMin(),
                       newBox.getXMax() - oldBox->getXMax(), newBox.getYMax() - oldBox->getYMax());
    defineOperationModifyObject(window, before.get(), object.get(), false);
    modProcessEvents::showSelectors(window, true);
}

void moveObject(const DocumentWindowPtr& window, const std::shared_ptr<clsObject>& object, qint32 dx, qint32 dy)
{
    if (!window || !object)
        return;
    // Copied before the move, because the object is moved in place and would otherwise have lost
    // its old position.
    const auto before = copyOfObject(*object);
    object->move(dx, dy);
    defineOperationModifyObject(window, before.get(), object.get(), false);
    modProcessEvents::showSelectors(window, true);
}

void setAppliedChangeHandler(AppliedChange handler) { appliedChange() = std::move(handler); }

void acceptPropertyEditorChanges(infPropertyEditorDialog& dialog)
{
    if (!copyIntoOriginal(dialog)) {
        modCLShare::reportError(QStringLiteral("acceptPropertyEditorChanges"), 91,
                                QStringLiteral("The dialog holds no object."));
        return;
    }
    // Set only after a successful copy; redrawing and recording are not done here.
    dialog.setAccepted(true);
}

void applyPropertyEditorChanges(infPropertyEditorDialog& dialog)
{
    if (appliedChange()) {
        // The handler gets the copying as a callback, so it can look at the original before and
        // after. The callback refers to the dialog by reference and must be run during this call,
        // not kept. False from the handler is reported as an error.
        if (!appliedChange()(dialog, [&dialog] { copyIntoOriginal(dialog); }))
            modCLShare::reportError(QStringLiteral("applyPropertyEditorChanges"), 0,
                                    QStringLiteral("The change could not be applied."));
        return;
    }
    const DocumentWindowPtr window = modDocumentManagement::getActiveDocumentWindow();
    const auto original = dialog.getOriginalObject();
    if (!window || !original)
        return;
    // Needed for the redraw alone: it remembers where the original stood before it took the new
    // content.
    const auto before = copyOfObject(*original);
    if (!copyIntoOriginal(dialog)) {
        modCLShare::reportError(QStringLiteral("applyPropertyEditorChanges"), 91,
                                QStringLiteral("The dialog holds no object."));
        return;
    }
    // The union covers the old and the new place; redrawing just the new one would leave traces of
    // an object that shrank or moved.
    const auto area = clsUpdateArea::unionUpdateAreas(before.get(), original.get(), true);
    modDocumentRefresh::updateDocumentAreas(window, area.get(), true);
    modProcessEvents::showSelectors(window, true);
}

} // namespace modEditOperations
