/*
 * Adds, deletes, duplicates, merges and alters the layers on the current side of a window's
 * design, pushing an undo operation for each change that succeeds. Positions count from 1. Changes
 * to a single layer's properties share one template that copies the layer, changes it and pushes
 * both states. Moving objects between layers touches two layers, so its two operations are chained
 * and reach the history as one.
 */
#include "designer/modLayerManagement.h"

#include "designer/modDocumentRefresh.h"
#include "designer/modRefreshUIControls.h"
#include "designer/modSelection.h"
#include "document/clsCollLayers.h"
#include "document/clsDocument.h"
#include "document/clsEditHistory.h"

namespace modLayerManagement {

namespace {
// Expects a window that is not null; the callers have checked it.
std::shared_ptr<clsEditHistory> historyOf(const DocumentWindowPtr& window)
{
    return window->getDocument()->getDocumentHistory();
}

EditOperationPtr newOperation() { return std::make_shared<clsEditOperation>(); }

LayerPtr copyOf(const clsLayer& layer)
{
    auto copy = std::make_shared<clsLayer>();
    copy->assignObject(&layer);
    return copy;
}

bool hasLayerNamed(const clsCollLayers& layers, const QString& name)
{
    for (int i = 1; i <= layers.getNumberOfLayers(); ++i)
        if (layers.getLayerItem(i)->getLayerName().compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The layer at the position changed as asked and recorded as one modify-layer operation.
template <class Change>
bool modifyLayer(const DocumentWindowPtr& window, int position, Change change)
{
    // A null window or a position outside the list gives false with nothing changed or pushed,
    // which lets callers skip their redraw.
    const auto layers = window ? window->getDocLayers() : nullptr;
    if (!layers || position < 1 || position > layers->getNumberOfLayers())
        return false;
    const LayerPtr layer = layers->getLayerItem(position);
    // Copied before the change runs, because the change works on the live layer.
    const LayerPtr before = copyOf(*layer);
    change(*layer);
    auto operation = newOperation();
    operation->defineOperationModifyLayer(window->getDocument(), window->getCurrentDesignIndex(),
                                          window->getDesignSide(), before.get(), layer.get(), position);
    historyOf(window)->pushOperation(operation);
    return true;
}
}

QString getDuplicateLayerName(const clsCollLayers& layers, const QString& name)
{
    // Logo gives "Logo - Copy", then "Logo - Copy 2" and "Logo - Copy 3" while names are taken.
    // The suffix goes onto the whole name, so a copy of "Logo - Copy" starts from "Logo - Copy -
    // Copy". The loop ends because the list holds a limited number of layers.
    const QString base = name + QStringLiteral(" - Copy");
    QString candidate = base;
    for (int n = 2; hasLayerNamed(layers, candidate); ++n)
        candidate = base + QLatin1Char(' ') + QString::number(n);
    return candidate;
}

void addLayer(const DocumentWindowPtr& window, bool refreshControls)
{
    if (!window)
        return;
    modSelection::unselectAll(window, false);
    const auto layers = window->getDocLayers();
    if (!layers)
        return;
    // The new layer takes the current layer's position; an index of 0 is raised to 1, the first
    // valid one.
    const int position = qMax(1, layers->getCurrentLayerIndex());
    auto layer = std::make_shared<clsLayer>();
    if (!layers->addLayerAtPosition(position, layer))
        return;
    // Recorded once the list has named the layer, so the record matches what stands there.
    auto operation = newOperation();
    operation->defineOperationAddLayer(window->getDocument(), window->getCurrentDesignIndex(), window->getDesignSide(),
                                       layer.get(), position);
    historyOf(window)->pushOperation(operation);
    if (refreshControls)
        modRefreshUIControls::refreshUIControls(window);
}

void deleteLayer(const DocumentWindowPtr& window, int position)
{
    const auto layers = window ? window->getDocLayers() : nullptr;
    // The last remaining layer cannot be deleted, so a design side keeps at least one.
    if (!layers || layers->getNumberOfLayers() < 2 || position < 1 || position > layers->getNumberOfLayers())
        return;
    modSelection::unselectAll(window, false);
    const LayerPtr layer = layers->getLayerItem(position);
    auto operation = newOperation();
    // Defined while the layer is still in the list, but pushed only after the removal worked;
    // otherwise the history would hold a deletion that never took place.
    operation->defineOperationDeleteLayer(window->getDocument(), window->getCurrentDesignIndex(),
                                          window->getDesignSide(), layer.get(), position);
    if (!layers->removeLayer(position))
        return;
    historyOf(window)->pushOperation(operation);
    modDocumentRefresh::redrawUpdateArea(window, true);
}

void duplicateLayer(const DocumentWindowPtr& window, int position)
{
    const auto layers = window ? window->getDocLayers() : nullptr;
    const LayerPtr layer = layers ? layers->getLayerItem(position) : nullptr;
    if (!layer)
        return;
    const LayerPtr copy = copyOf(*layer);
    // Named before the operation is defined, so the recorded layer carries the new name too.
    copy->setLayerName(getDuplicateLayerName(*layers, layer->getLayerName()));
    auto operation = newOperation();
    operation->defineOperationAddLayer(window->getDocument(), window->getCurrentDesignIndex(), window->getDesignSide(),
                                       copy.get(), 1);
    layers->addLayer(copy);
    historyOf(window)->pushOperation(operation);
    modDocumentRefresh::redrawUpdateArea(window, true);
}

void moveSelectionToLayer(const DocumentWindowPtr& window, int target, int source, bool removeSource)
{
    const auto layers = window ? window->getDocLayers() : nullptr;
    // Source and target must differ, as the objects would otherwise be pasted into the layer they
    // are then deleted from.
    if (!layers || target < 1 || source < 1 || target > layers->getNumberOfLayers()
        || source > layers->getNumberOfLayers() || target == source)
        return;
    const LayerPtr targetLayer = layers->getLayerItem(target);
    const LayerPtr sourceLayer = layers->getLayerItem(source);
    const auto selection = sourceLayer->getObjects()->getSelection();
    if (!selection || selection->getNumberOfObjects() == 0)
        return;
    const auto document = window->getDocument();
    const int design = window->getCurrentDesignIndex();
    const int side = window->getDesignSide();
    auto chain = newOperation();
    chain->defineOperationChained();

    // Serves twice: as the state before in the operation, and to put the target back if the source
    // cannot be removed.
    const LayerPtr targetBefore = copyOf(*targetLayer);
    clsBoundingBox area = window->getViewArea();
    area.shrinkCenteredBy(10);
    // The paste must come before the source is touched, since the selection being pasted belongs
    // to the source layer.
    targetLayer->pasteObjects(selection.get(), &area);
    auto targetOperation = newOperation();
    targetOperation->defineOperationModifyLayer(document, design, side, targetBefore.get(), targetLayer.get(), target);
    chain->addChainedOperation(targetOperation);

    auto sourceOperation = newOperation();
    if (removeSource) {
        // Defined before the removal, while the source still stands at its position.
        sourceOperation->defineOperationDeleteLayer(document, design, side, sourceLayer.get(), source);
        if (!layers->removeLayer(source)) {
            // Takes the paste back; the chain has not been pushed yet, so the history stays as it
            // was.
            targetLayer->assignObject(targetBefore.get());
            return;
        }
    } else {
        // Taken after the paste but before the deletion, so it still holds the moved objects.
        const LayerPtr sourceBefore = copyOf(*sourceLayer);
        sourceLayer->deleteSelectionFromLayer();
        sourceOperation->defineOperationModifyLayer(document, design, side, sourceBefore.get(), sourceLayer.get(),
                                                    source);
    }
    // Chained in the order the steps were made. The target's position was counted with the source
    // still in the list: moving from 2 to 3 and removing layer 2 turns the target into layer 2, so
    // its record fits only the state before the removal.
    chain->addChainedOperation(sourceOperation);
    historyOf(window)->pushOperation(chain);
    modDocumentRefresh::redrawUpdateArea(window, true);
}

void flattenLayer(const DocumentWindowPtr& window, int position)
{
    const auto layers = window ? window->getDocLayers() : nullptr;
    const LayerPtr layer = layers ? layers->getLayerItem(position) : nullptr;
    if (!layer)
        return;
    // Merging is a move of the whole content into the layer at the next position, with the emptied
    // source removed. For the last layer that position is out of range, and for an empty layer
    // nothing is selected, so in both cases the move returns and the layer stays.
    layer->getObjects()->selectAll();
    moveSelectionToLayer(window, position + 1, position, true);
}

void setLayerOpacity(const DocumentWindowPtr& window, int position, quint8 opacity)
{
    // Nothing is redrawn or marked for saving when the position was not valid.
    if (!modifyLayer(window, position, [opacity](clsLayer& layer) { layer.setOpacity(opacity); }))
        return;
    modDocumentRefresh::redrawUpdateArea(window, false);
    historyOf(window)->markNeedToSave();
}

void renameLayer(const DocumentWindowPtr& window, int position, const QString& name)
{
    // No redraw follows, since a new name changes nothing in the picture.
    modifyLayer(window, position, [&name](clsLayer& layer) { layer.setLayerName(name); });
}

void setLayerVisibility(const DocumentWindowPtr& window, int position, bool visible)
{
    const bool current = window && position == window->getCurrentLayerIndex();
    // Deselected before the layer is hidden, so that no handles remain over objects that can no
    // longer be seen.
    if (current && !visible)
        modSelection::unselectAll(window, false);
    if (modifyLayer(window, position, [visible](clsLayer& layer) { layer.setVisible(visible); }))
        modDocumentRefresh::redrawUpdateArea(window, current);
}

void setLayerPrintability(const DocumentWindowPtr& window, int position, const clsPrintability* printability)
{
    // The lambda keeps the bare pointer, which is enough because modifyLayer runs it before
    // returning.
    if (modifyLayer(window, position, [printability](clsLayer& layer) { layer.setPrintability(printability); }))
        modDocumentRefresh::redrawUpdateArea(window, true);
}

} // namespace modLayerManagement
