/*
 * Records one edit as positions and copied states, and plays it back in either direction. A define
 * method fills the record; undoOperation and redoOperation then pick a helper by type and pass it
 * the positions and states, with old and new swapped between them. Helpers look up the design,
 * side, layer and object afresh on each run and return false when the document does not fit the
 * record, on which clsEditHistory clears itself. Layer and object positions count from 1, and 0
 * stands for no position. A chain runs a list of operations as one.
 */
#include "document/clsEditOperation.h"

#include "base/clsUpdateArea.h"
#include "base/modCLShare.h"
#include "document/clsCollDesigns.h"
#include "document/clsDocument.h"
#include "document/clsPageSettings.h"
#include "platform/NumberUtilities.h"

#include <cmath>

namespace {
// Room around a changed object for its handles and line ends.
constexpr qint32 kExpansion = 250;

// The record needs a layer of its own: if it shared the live one, later edits would alter the
// recorded state too. Null gives null, which the helpers refuse when the operation runs.
std::shared_ptr<clsLayer> copyOfLayer(const clsLayer* layer)
{
    if (!layer)
        return nullptr;
    auto copy = std::make_shared<clsLayer>();
    copy->assignObject(layer);
    return copy;
}

// Serves both ways, to record an object's state and to make the fresh object that goes back into
// the document.
std::shared_ptr<clsObject> copyOfObject(const clsObject* object)
{
    if (!object)
        return nullptr;
    auto copy = std::make_shared<clsObject>();
    copy->assignObject(object);
    return copy;
}

// A missing object, or one without an update area, adds no tile, so the resulting area can stay
// empty.
void addGrownTile(clsUpdateArea& area, const clsObject* object)
{
    if (!object)
        return;
    const BoundingBoxPtr box = object->getUpdateArea();
    if (!box)
        return;
    box->expandCentered(kExpansion, kExpansion);
    area.addTile(box.get());
}

// A value that toInt32 cannot turn into a result counts as 0.
qint32 wholeUnits(double value)
{
    return NumberUtilities::toInt32(std::nearbyint(value)).value_or(0);
}
}

// Afterwards the type is otNone, which undo and redo both refuse, and the hold on the document is
// released.
void clsEditOperation::initializeObject()
{
    operation_type = otNone;
    document_data.reset();
    design_index = design_side = 0;
    layers_old_position = layers_new_position = objects_old_position = objects_new_position = 0;
    layers_old_state.reset();
    layers_new_state.reset();
    objects_old_state.reset();
    objects_new_state.reset();
    page_settings_old_state.reset();
    page_settings_new_state.reset();
    designs_old_state.reset();
    designs_new_state.reset();
    operations_list.reset();
    moved_name.clear();
}

// Sets the type, document and positions only. States from an earlier definition stay in the
// record, but a run reads just those that the define method of its type has set. The name is
// cleared here because only the reposition methods fill it, after this call.
void clsEditOperation::defineScalars(int type, const std::shared_ptr<clsDocument>& document, int designIndex,
                                     int side, int layerOld, int layerNew, int objectOld, int objectNew)
{
    operation_type = type;
    document_data = document;
    design_index = designIndex;
    design_side = side;
    layers_old_position = layerOld;
    layers_new_position = layerNew;
    objects_old_position = objectOld;
    objects_new_position = objectNew;
    moved_name.clear();
}

// The old position is 0 because the layer had no place before. Undo and redo both work with the
// new position and this one copy.
void clsEditOperation::defineOperationAddLayer(const std::shared_ptr<clsDocument>& document, int designIndex,
                                               int side, const clsLayer* layer, int newPosition)
{
    defineScalars(otAddLayer, document, designIndex, side, 0, newPosition, 0, 0);
    layers_new_state = copyOfLayer(layer);
}

// The old position is the place the layer had before its removal; undo inserts the copy there.
void clsEditOperation::defineOperationDeleteLayer(const std::shared_ptr<clsDocument>& document, int designIndex,
                                                  int side, const clsLayer* layer, int oldPosition)
{
    defineScalars(otDeleteLayer, document, designIndex, side, oldPosition, 0, 0, 0);
    layers_old_state = copyOfLayer(layer);
}

// Both states are needed, since each direction compares the document with one and then writes the
// other. If the copy of the later state differs from what stands in the document, undo fails.
void clsEditOperation::defineOperationModifyLayer(const std::shared_ptr<clsDocument>& document, int designIndex,
                                                  int side, const clsLayer* before, const clsLayer* after,
                                                  int position)
{
    defineScalars(otModifyLayer, document, designIndex, side, position, position, 0, 0);
    layers_old_state = copyOfLayer(before);
    layers_new_state = copyOfLayer(after);
}

// Call this after the layer has been moved: its name is read at the new position. For a move from
// 3 to 1, the name comes from the layer now at 1. moveLayer later uses that name to tell whether
// it has the right layer.
void clsEditOperation::defineOperationRepositionLayer(const std::shared_ptr<clsDocument>& document,
                                                      int designIndex, int side, int oldPosition, int newPosition)
{
    defineScalars(otRepositionLayer, document, designIndex, side, oldPosition, newPosition, 0, 0);
    if (const auto layers = recordedLayers())
        if (const LayerPtr moved = layers->getLayerItem(newPosition))
            moved_name = moved->getLayerName();
}

// The object is recorded at position 1 of its layer, so it has to stand there: undo looks for it
// at 1 and redo inserts it at 1 again.
void clsEditOperation::defineOperationAddObject(const std::shared_ptr<clsDocument>& document, int designIndex,
                                                int side, int layerPosition, const clsObject* object)
{
    defineScalars(otAddObject, document, designIndex, side, layerPosition, layerPosition, 0, 1);
    objects_new_state = copyOfObject(object);
}

// The layer position goes in as both old and new, because recordedObjects reads the new one even
// for a deletion.
void clsEditOperation::defineOperationDeleteObject(const std::shared_ptr<clsDocument>& document, int designIndex,
                                                   int side, int layerPosition, const clsObject* object,
                                                   int oldObjectPosition)
{
    defineScalars(otDeleteObject, document, designIndex, side, layerPosition, layerPosition, oldObjectPosition, 0);
    objects_old_state = copyOfObject(object);
}

// The object keeps its position, so undo and redo find it at the same place and differ only in
// which state they expect and which they write.
void clsEditOperation::defineOperationModifyObject(const std::shared_ptr<clsDocument>& document, int designIndex,
                                                   int side, int layerPosition, const clsObject* before,
                                                   const clsObject* after, int objectPosition)
{
    defineScalars(otModifyObject, document, designIndex, side, layerPosition, layerPosition, objectPosition,
                  objectPosition);
    objects_old_state = copyOfObject(before);
    objects_new_state = copyOfObject(after);
}

// As with layers, the move must already be done, since the name is taken from the object at the
// new position.
void clsEditOperation::defineOperationRepositionObject(const std::shared_ptr<clsDocument>& document,
                                                       int designIndex, int side, int layerPosition,
                                                       int oldObjectPosition, int newObjectPosition)
{
    defineScalars(otRepositionObject, document, designIndex, side, layerPosition, layerPosition, oldObjectPosition,
                  newObjectPosition);
    if (const auto objects = recordedObjects())
        if (const ObjectPtr moved = objects->getObjectItem(newObjectPosition))
            moved_name = moved->getObjectName();
}

// Keeps the page settings and the whole set of designs from both sides of the change. Undo can
// then put the recorded values back instead of scaling a second time, which could add rounding
// errors. The design index and side are 0 and play no part in the run.
void clsEditOperation::defineOperationRescaleDocument(const std::shared_ptr<clsDocument>& document,
                                                      const clsPageSettings* before, const clsPageSettings* after,
                                                      const clsCollDesigns* designsBefore,
                                                      const clsCollDesigns* designsAfter)
{
    defineScalars(otRescaleDocument, document, 0, 0, 0, 0, 0, 0);
    page_settings_old_state = std::make_shared<clsPageSettings>();
    page_settings_old_state->assignObject(before);
    page_settings_new_state = std::make_shared<clsPageSettings>();
    page_settings_new_state->assignObject(after);
    designs_old_state = std::make_shared<clsCollDesigns>();
    designs_old_state->assignObject(designsBefore);
    designs_new_state = std::make_shared<clsCollDesigns>();
    designs_new_state->assignObject(designsAfter);
}

void clsEditOperation::defineOperationChained(const OperationList* operations)
{
    // A chain has no document of its own; its members each carry theirs.
    defineScalars(otChained, nullptr, 0, 0, 0, 0, 0, 0);
    operations_list = std::make_shared<OperationList>();
    // The list is copied but the operations in it are shared, so the caller may go on using its
    // list, while a change to a member would show in the chain.
    if (operations)
        *operations_list = *operations;
}

// Operations must be added in the order the edits were made, because undo runs the list backwards.
// On a record that is not a chain, or with a null operation, the call does nothing.
void clsEditOperation::addChainedOperation(const std::shared_ptr<clsEditOperation>& operation)
{
    if (operation_type == otChained && operations_list && operation)
        operations_list->append(operation);
}

// Tells which part of the page an edit touches. Layer edits and rescaling take the whole page,
// object edits only the surroundings of the object. Other types, a chain among them, give an empty
// area.
std::shared_ptr<clsUpdateArea> clsEditOperation::getUpdatedArea(double documentWidth, double documentHeight) const
{
    auto area = std::make_shared<clsUpdateArea>();
    switch (operation_type) {
    case otAddLayer:
    case otDeleteLayer:
    case otModifyLayer:
    case otRepositionLayer:
    case otRescaleDocument:
        area->addTile(clsBoundingBox(0, 0, wholeUnits(documentWidth), wholeUnits(documentHeight)));
        break;
    case otAddObject:
        addGrownTile(*area, objects_new_state.get());
        break;
    case otDeleteObject:
        addGrownTile(*area, objects_old_state.get());
        break;
    case otModifyObject:
        // Takes in the object before and after the change, so that the place it has left is
        // covered as well as the one it now fills.
        area->assignObject(*clsUpdateArea::unionUpdateAreas(objects_old_state.get(), objects_new_state.get(), true));
        break;
    case otRepositionObject:
        // No state is recorded for a reposition, so the object is read from the document. It is at
        // the new position only while the move stands.
        if (const auto objects = recordedObjects())
            addGrownTile(*area, objects->getObjectItem(objects_new_position).get());
        else
            modCLShare::reportError(QStringLiteral("getUpdatedArea"), 91, QStringLiteral("The layer is gone."));
        break;
    default:
        break;
    }
    return area;
}

// Null when the document, its designs or the recorded design cannot be found; the helpers treat
// that as a record that no longer fits.
std::shared_ptr<clsCollLayers> clsEditOperation::recordedLayers() const
{
    if (!document_data || !document_data->getDesigns())
        return nullptr;
    const DesignPtr design = document_data->getDesigns()->getDesign(design_index);
    return design ? design->getLayers(design_side) : nullptr;
}

// Goes by the new layer position. The object operations record the same value as old and new, so
// this holds for undo and redo alike.
std::shared_ptr<clsCollObj> clsEditOperation::recordedObjects() const
{
    const auto layers = recordedLayers();
    const LayerPtr layer = layers ? layers->getLayerItem(layers_new_position) : nullptr;
    return layer ? layer->getObjects() : nullptr;
}

// The layer is removed only if it still equals the recorded state; otherwise changes made outside
// the history would be lost with it.
bool clsEditOperation::removeLayerIfSame(int position, const clsLayer* expected)
{
    const auto layers = recordedLayers();
    const LayerPtr layer = layers ? layers->getLayerItem(position) : nullptr;
    if (!layer || !expected || !layer->isSameAs(expected))
        return false;
    return layers->removeLayer(position);
}

bool clsEditOperation::insertLayerCopy(int position, const clsLayer* state)
{
    const auto layers = recordedLayers();
    // One past the last is allowed, as that appends: with 3 layers, positions 1 to 4 pass.
    if (!layers || !state || position < 1 || position > layers->getNumberOfLayers() + 1)
        return false;
    // A copy goes in, not the recorded state itself, so later edits of the layer leave the record
    // fit for another run.
    return layers->addLayerAtPosition(position, copyOfLayer(state));
}

bool clsEditOperation::assignLayerIfSame(int position, const clsLayer* expected, const clsLayer* state)
{
    const auto layers = recordedLayers();
    const LayerPtr layer = layers ? layers->getLayerItem(position) : nullptr;
    if (!layer || !expected || !state || !layer->isSameAs(expected))
        return false;
    // The layer is overwritten in place and not replaced, so pointers to it held elsewhere stay
    // good.
    return layer->assignObject(state);
}

// A move records no content, so the name alone confirms the layer. The target may not exceed the
// present count, because the layer is taken out before it goes in again: with 3 layers, moving 1
// to 3 leaves 2, and position 3 is then the end.
bool clsEditOperation::moveLayer(int from, int to)
{
    const auto layers = recordedLayers();
    const LayerPtr layer = layers ? layers->getLayerItem(from) : nullptr;
    if (!layer || layer->getLayerName() != moved_name || to < 1 || to > layers->getNumberOfLayers())
        return false;
    if (!layers->removeLayer(from))
        return false;
    if (layers->addLayerAtPosition(to, layer))
        return true;
    // Puts the layer back where it was, so that a refused move does not cost the document a layer.
    layers->addLayerAtPosition(from, layer);
    return false;
}

// The same test as for layers: an object that has changed since it was recorded stays, and the
// call fails.
bool clsEditOperation::removeObjectIfSame(int position, const clsObject* expected)
{
    const auto objects = recordedObjects();
    const ObjectPtr object = objects ? objects->getObjectItem(position) : nullptr;
    if (!object || !expected || !object->isSameAs(expected))
        return false;
    return objects->removeObject(position);
}

bool clsEditOperation::insertObjectCopy(int position, const clsObject* state)
{
    const auto objects = recordedObjects();
    // Position 1 is valid even in an empty layer, where the limit is 0 + 1.
    if (!objects || !state || position < 1 || position > objects->getNumberOfObjects() + 1)
        return false;
    ObjectPtr copy = copyOfObject(state);
    return objects->addObjectAtPosition(position, copy);
}

bool clsEditOperation::assignObjectIfSame(int position, const clsObject* expected, const clsObject* state)
{
    const auto objects = recordedObjects();
    const ObjectPtr object = objects ? objects->getObjectItem(position) : nullptr;
    // All checks come before the write, so a mismatch leaves the object as it was.
    if (!object || !expected || !state || !object->isSameAs(expected))
        return false;
    return object->assignObject(state);
}

// Works like moveLayer. Say D went from 4 to 2 in A B C D E, giving A D B C E. Undo calls this
// with 2 and 4: taking D out leaves A B C E, and inserting at 4 restores A B C D E.
bool clsEditOperation::moveObject(int from, int to)
{
    const auto objects = recordedObjects();
    ObjectPtr object = objects ? objects->getObjectItem(from) : nullptr;
    if (!object || object->getObjectName() != moved_name || to < 1 || to > objects->getNumberOfObjects())
        return false;
    if (!objects->removeObject(from))
        return false;
    if (objects->addObjectAtPosition(to, object))
        return true;
    objects->addObjectAtPosition(from, object);
    return false;
}

// Settings and designs are both compared before either is written, so a mismatch in one leaves the
// other untouched too.
bool clsEditOperation::rescaleIfSame(const clsPageSettings* expectedSettings, const clsCollDesigns* expectedDesigns,
                                     const clsPageSettings* settings, const clsCollDesigns* designs)
{
    if (!document_data || !expectedSettings || !expectedDesigns || !settings || !designs
        || !document_data->getPageSettings()->isSameAs(expectedSettings)
        || !document_data->getDesigns()->isSameAs(expectedDesigns))
        return false;
    // The document gets a new settings object, so the recorded one does not become the live one
    // and change with it.
    auto pageSettings = std::make_shared<clsPageSettings>();
    pageSettings->assignObject(settings);
    document_data->assignPageSettings(pageSettings);
    return document_data->getDesigns()->assignObject(designs);
}

bool clsEditOperation::runChain(bool undo)
{
    // A missing list fails, while an empty one succeeds without doing anything.
    if (!operations_list)
        return false;
    const int count = int(operations_list->size());
    // A member that cannot run takes back the members already run, so the chain is all or nothing.
    for (int step = 0; step < count; ++step) {
        // Undo goes from the last member to the first, because later edits were made on top of
        // earlier ones. With 3 members it runs indexes 2, 1, 0, and redo runs 0, 1, 2. A null
        // member counts as one that cannot run.
        const auto& member = operations_list->at(undo ? count - 1 - step : step);
        if (member && (undo ? member->undoOperation() : member->redoOperation()))
            continue;
        // Reverses the finished members, latest first, each in the opposite direction. If undo of
        // 3 members fails at index 0, then 1 is redone and after it 2.
        for (int back = step - 1; back >= 0; --back) {
            const auto& done = operations_list->at(undo ? count - 1 - back : back);
            if (done)
                undo ? done->redoOperation() : done->undoOperation();
        }
        return false;
    }
    return true;
}

// Expects the new state in the document and brings back the old one. An added item is therefore
// removed, a deleted one inserted, and a move run from new to old position.
bool clsEditOperation::undoOperation()
{
    switch (operation_type) {
    case otAddLayer:
        return removeLayerIfSame(layers_new_position, layers_new_state.get());
    case otDeleteLayer:
        return insertLayerCopy(layers_old_position, layers_old_state.get());
    case otModifyLayer:
        return assignLayerIfSame(layers_new_position, layers_new_state.get(), layers_old_state.get());
    case otRepositionLayer:
        return moveLayer(layers_new_position, layers_old_position);
    case otAddObject:
        return removeObjectIfSame(objects_new_position, objects_new_state.get());
    case otDeleteObject:
        return insertObjectCopy(objects_old_position, objects_old_state.get());
    case otModifyObject:
        return assignObjectIfSame(objects_new_position, objects_new_state.get(), objects_old_state.get());
    case otRepositionObject:
        return moveObject(objects_new_position, objects_old_position);
    case otRescaleDocument:
        return rescaleIfSame(page_settings_new_state.get(), designs_new_state.get(), page_settings_old_state.get(),
                             designs_old_state.get());
    case otChained:
        return runChain(true);
    default:
        // A record never defined ends here, and clsEditHistory treats this false like any other
        // failure.
        return false;
    }
}

// The mirror of undoOperation: it expects the old state and writes the new one. A new operation
// type needs a case in both, with the roles swapped, or one direction will fail and the history
// will be cleared.
bool clsEditOperation::redoOperation()
{
    switch (operation_type) {
    case otAddLayer:
        return insertLayerCopy(layers_new_position, layers_new_state.get());
    case otDeleteLayer:
        return removeLayerIfSame(layers_old_position, layers_old_state.get());
    case otModifyLayer:
        return assignLayerIfSame(layers_old_position, layers_old_state.get(), layers_new_state.get());
    case otRepositionLayer:
        return moveLayer(layers_old_position, layers_new_position);
    case otAddObject:
        return insertObjectCopy(objects_new_position, objects_new_state.get());
    case otDeleteObject:
        return removeObjectIfSame(objects_old_position, objects_old_state.get());
    case otModifyObject:
        return assignObjectIfSame(objects_old_position, objects_old_state.get(), objects_new_state.get());
    case otRepositionObject:
        return moveObject(objects_old_position, objects_new_position);
    case otRescaleDocument:
        return rescaleIfSame(page_settings_old_state.get(), designs_old_state.get(), page_settings_new_state.get(),
                             designs_new_state.get());
    case otChained:
        return runChain(false);
    default:
        return false;
    }
}
