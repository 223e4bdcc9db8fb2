/*
 * Turns the selected objects of the current layer into one group object, or a selected group back
 * into separate objects. Both directions check everything first, copy the layer, unload the
 * handles, delete the selection and add the replacements. They then pass the copy and the changed
 * layer to recordAndShow, which records the step and brings the handles and controls up to date.
 */
#include "designer/modArrangeObjects.h"

#include "designer/modEditOperations.h"
#include "designer/modProcessEvents.h"
#include "designer/modRefreshUIControls.h"
#include "document/clsCollObj.h"
#include "document/clsLayer.h"
#include "objects/clsObject.h"
#include "objects/clsObjectGroup.h"
#include "objects/clsPrintability.h"
#include "objects/modDesignObjectTypes.h"
#include "util/clsArrayList.h"

namespace modArrangeObjects {

namespace {
// A separate layer object, so later edits to the live layer do not reach the recorded earlier
// state.
std::shared_ptr<clsLayer> copyOf(const clsLayer& layer)
{
    auto copy = std::make_shared<clsLayer>();
    copy->assignObject(&layer);
    return copy;
}

// The change is recorded first; the handles follow and may fail without losing the record.
void recordAndShow(const DocumentWindowPtr& window, const clsLayer& before, const clsLayer& after)
{
    modEditOperations::defineOperationModifyLayer(window, &before, &after, false);
    if (modProcessEvents::loadSelectorsOnForm(window))
        modProcessEvents::showSelectors(window, true);
    modRefreshUIControls::refreshUIControls(window);
}
}

bool groupSelectedObjects(const DocumentWindowPtr& window)
{
    const auto layer = window ? window->getCurrentLayer() : nullptr;
    if (!layer)
        return false;
    const auto objects = layer->getObjects();
    const auto selection = objects->getSelection();
    if (selection->getNumberOfObjects() < 2)
        return false;
    // The objects are gathered in a list of their own and given to the group before
    // deleteSelection takes them off the layer.
    clsArrayList members;
    for (int i = 1; i <= selection->getNumberOfObjects(); ++i)
        members.add(selection->getObjectItem(i));
    clsObjectGroup group;
    group.addObjects(&members);
    const auto before = copyOf(*layer);
    // Read while the selection still holds its objects; the new group object takes this panel
    // further down.
    const int panel = selection->getObjectItem(1)->getPrintability()->getPrintPanel();
    // The handles belong to the objects about to be deleted, so they go first; recordAndShow loads
    // new ones.
    modProcessEvents::unloadSelectorsFromForm(window);
    objects->deleteSelection();
    ObjectPtr wrapped = std::make_shared<clsObject>();
    wrapped->setObjectData(modDesignObjectTypes::otObjectGroup, &group);
    wrapped->setObjectName(QString());
    wrapped->setSelected(true);
    wrapped->getPrintability()->setPrintPanel(panel);
    objects->addObject(wrapped);
    objects->setActiveObject(wrapped);
    recordAndShow(window, *before, *layer);
    return true;
}

bool ungroupSelectedObject(const DocumentWindowPtr& window)
{
    const auto layer = window ? window->getCurrentLayer() : nullptr;
    if (!layer)
        return false;
    const auto objects = layer->getObjects();
    const auto selection = objects->getSelection();
    const ObjectPtr active = objects->getActiveObject();
    // The type check comes before the cast below, and nothing has been changed when any of these
    // tests fails.
    if (selection->getNumberOfObjects() != 1 || !active || active->getObjectType() != modDesignObjectTypes::otObjectGroup)
        return false;
    // This shared pointer keeps the group's data alive after deleteSelection removes the object
    // that held it, as the loop still reads the members.
    const auto group = std::dynamic_pointer_cast<clsObjectGroup>(active->getObjectData());
    const auto members = group ? group->getObjects() : nullptr;
    if (!members)
        return false;
    // Taken before the deletion, because the members go in where the group stood.
    const int position = objects->getActiveObjectIndex();
    const auto before = copyOf(*layer);
    modProcessEvents::unloadSelectorsFromForm(window);
    objects->deleteSelection();
    // Backwards, since each insertion at the same position pushes the earlier ones along. A group
    // at position 4 with members A, B, C inserts C, then B, then A, which leaves A at 4, B at 5
    // and C at 6.
    for (int i = members->getNumberOfItems(); i >= 1; --i) {
        const auto member = members->getItemAs<clsObject>(i);
        if (!member)
            continue;
        // The layer gets copies, so it shares no object with the group's own list.
        ObjectPtr copy = std::make_shared<clsObject>();
        copy->assignObject(member.get());
        copy->setObjectName(QString());
        copy->setSelected(true);
        objects->addObjectAtPosition(position, copy);
    }
    // The member inserted last, the group's first, now stands at this position.
    objects->setActiveObjectIndex(position);
    recordAndShow(window, *before, *layer);
    return true;
}

} // namespace modArrangeObjects
