/*
 * Carries out the layer order and object arrangement commands on a document window and records
 * each change that succeeds for undo. Layer moves go through moveLayer, which pushes a reposition
 * operation onto the document's history. The object commands pass a lambda to changeLayer, which
 * copies the current layer, runs the lambda on the live objects and records the states before and
 * after. A lambda that returns false leaves no undo step.
 */
#include "designer/modAlign.h"

#include "designer/modDocumentRefresh.h"
#include "designer/modEditOperations.h"
#include "designer/modProcessEvents.h"
#include "designer/modSelection.h"
#include "document/clsCollLayers.h"
#include "document/clsDocument.h"
#include "document/clsEditHistory.h"

namespace modAlign {

namespace {
void moveLayer(const DocumentWindowPtr& window, bool raise)
{
    const auto layers = window ? window->getDocLayers() : nullptr;
    if (!layers || layers->getNumberOfLayers() < 2)
        return;
    modSelection::unselectAll(window, false);
    // Read before the move: the operation needs the old index as well as the one the layer holds
    // afterwards, which is asked for again below.
    const int from = layers->getCurrentLayerIndex();
    // False covers a layer that could not be moved, so no step is pushed for it.
    if (!(raise ? layers->raiseLayer(from) : layers->lowerLayer(from)))
        return;
    auto operation = std::make_shared<clsEditOperation>();
    operation->defineOperationRepositionLayer(window->getDocument(), window->getCurrentDesignIndex(),
                                              window->getDesignSide(), from, layers->getCurrentLayerIndex());
    window->getDocument()->getDocumentHistory()->pushOperation(operation);
    modDocumentRefresh::redrawUpdateArea(window, true);
}

// The change made to the current layer and recorded as one step; a change that reports failure
// leaves the layer as it was, so nothing unrecorded stays.
template <class Change>
void changeLayer(const DocumentWindowPtr& window, Change change)
{
    const auto layer = window ? window->getCurrentLayer() : nullptr;
    if (!layer)
        return;
    // The change works on the live layer, so this copy is the only record of the earlier state,
    // for both the undo step and the rollback.
    auto before = std::make_shared<clsLayer>();
    before->assignObject(layer.get());
    if (!change(*layer->getObjects())) {
        // A change may fail halfway with some objects already moved; an untouched layer is not
        // assigned again.
        if (!layer->isSameAs(before.get()))
            layer->assignObject(before.get());
        return;
    }
    modProcessEvents::showSelectors(window, true);
    modEditOperations::defineOperationModifyLayer(window, before.get(), layer.get(), true);
}
}

void raiseLayer(const DocumentWindowPtr& window) { moveLayer(window, true); }

void lowerLayer(const DocumentWindowPtr& window) { moveLayer(window, false); }

void alignSelection(const DocumentWindowPtr& window, int horizontal, int vertical, int reference)
{
    if (!window)
        return;
    // Fetched before changeLayer makes its own window check, hence the separate check above.
    const BoundingBoxPtr page = window->getDocument()->getBoundingBox();
    const clsBoundingBox outer = window->getMaxViewArea();
    changeLayer(window, [&](clsCollObj& objects) {
        return objects.alignObject(page.get(), horizontal, vertical, reference, &outer);
    });
}

void makeSelectionSameSize(const DocumentWindowPtr& window, int sizing)
{
    if (!window)
        return;
    const BoundingBoxPtr page = window->getDocument()->getBoundingBox();
    changeLayer(window, [&](clsCollObj& objects) { return objects.sizeSelection(page.get(), sizing); });
}

void setSelectionSpacing(const DocumentWindowPtr& window, int option, qint32 spacing)
{
    if (!window)
        return;
    const clsBoundingBox outer = window->getMaxViewArea();
    changeLayer(window, [&](clsCollObj& objects) {
        const auto selection = objects.getSelection();
        // Without a selection this yields false, so nothing is recorded.
        return selection && selection->setInterspacing(option, spacing, &outer);
    });
}

void changeObjectOrder(const DocumentWindowPtr& window, int order)
{
    if (!window)
        return;
    changeLayer(window, [order](clsCollObj& objects) {
        const auto selection = objects.getSelection();
        const int position = objects.getActiveObjectIndex();
        // Positions count from 1, so a lower one means there is no active object. With two objects
        // selected, or one selected and position 0, the order stays as it is.
        if (!selection || selection->getNumberOfObjects() != 1 || position < 1)
            return false;
        switch (order) {
        case ocBringToFront: return objects.bringObjectToTop(position);
        case ocRaise: return objects.raiseObject(position);
        case ocLower: return objects.lowerObject(position);
        case ocSendToBack: return objects.sendObjectToBottom(position);
        default: return false;
        }
    });
}

} // namespace modAlign
