/*
 * Groups, ungroups, squares and stretches the selected objects of the current layer, recording
 * each change for undo. The commands check the selection first and return false before anything is
 * touched; then they copy the old state, change the live layer or object and record the two
 * together. Grouping and ungrouping replace objects, so they record the whole layer, while
 * reshaping records just the one object. The stretch...ToPage functions only change the object
 * they are given; stretchSelectedObject adds the record around them.
 */
#include "designer/modObjectArrangement.h"

#include "designer/modEditOperations.h"
#include "designer/modProcessEvents.h"
#include "designer/modRefreshUIControls.h"
#include "document/clsCollObj.h"
#include "document/clsDocument.h"
#include "document/clsLayer.h"
#include "document/clsPageSettings.h"
#include "objects/clsBoxedShape.h"
#include "objects/clsDrawProperties.h"
#include "objects/clsLine.h"
#include "objects/clsObject.h"
#include "objects/clsObjectGroup.h"
#include "objects/clsPrintability.h"
#include "objects/modDesignObjectTypes.h"
#include "util/clsArrayList.h"

#include <cmath>

namespace modObjectArrangement {

namespace {
// Gives the "before" half of a layer record. It has to be taken ahead of the first change, because
// the live layer itself serves as the "after" half.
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

// Halves go to the even neighbour.
qint32 rounded(double value) { return qint32(std::nearbyint(value)); }

// The one selected object of the current layer; none when the selection holds another number.
ObjectPtr singleSelected(const DocumentWindowPtr& window)
{
    const auto selection = window ? window->getSelection() : nullptr;
    return selection && selection->getNumberOfObjects() == 1 ? selection->getObjectItem(1) : nullptr;
}

// The same snapshot for a single object, used where no object is added or removed.
ObjectPtr copyOfObject(const clsObject& object)
{
    auto copy = std::make_shared<clsObject>();
    copy->assignObject(&object);
    return copy;
}

// The object stays in the layer and stays selected, so the selectors are shown again without being
// unloaded and reloaded as recordAndShow's callers need.
void recordObjectChange(const DocumentWindowPtr& window, const clsObject& before, const clsObject& after)
{
    modEditOperations::defineOperationModifyObject(window, &before, &after, false);
    modProcessEvents::showSelectors(window, true);
}
}

// Needs at least two selected objects. They are packed into a group while still in the layer, then
// deleted from it, and one new object holding the group takes their place as the selected and
// active one.
bool groupSelectedObjects(const DocumentWindowPtr& window)
{
    const auto layer = window ? window->getCurrentLayer() : nullptr;
    if (!layer)
        return false;
    const auto objects = layer->getObjects();
    const auto selection = objects->getSelection();
    if (selection->getNumberOfObjects() < 2)
        return false;
    clsArrayList members;
    for (int i = 1; i <= selection->getNumberOfObjects(); ++i)
        members.add(selection->getObjectItem(i));
    clsObjectGroup group;
    group.addObjects(&members);
    // Both lines must stand before deleteSelection: the copy has to hold the separate objects, and
    // the print panel is read from the first selected one. The group takes over that panel,
    // whatever the panels of the other members are.
    const auto before = copyOf(*layer);
    const int panel = selection->getObjectItem(1)->getPrintability()->getPrintPanel();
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

// Works only when exactly one object is selected and the active object is a group. The members
// return as copies with their names cleared, all of them selected.
bool ungroupSelectedObject(const DocumentWindowPtr& window)
{
    const auto layer = window ? window->getCurrentLayer() : nullptr;
    if (!layer)
        return false;
    const auto objects = layer->getObjects();
    const auto selection = objects->getSelection();
    const ObjectPtr active = objects->getActiveObject();
    if (selection->getNumberOfObjects() != 1 || !active || active->getObjectType() != modDesignObjectTypes::otObjectGroup)
        return false;
    // This shared pointer keeps the group's data, and with it the members, alive after the group
    // object is deleted from the layer below.
    const auto group = std::dynamic_pointer_cast<clsObjectGroup>(active->getObjectData());
    const auto members = group ? group->getObjects() : nullptr;
    if (!members)
        return false;
    // Read before the deletion, as the active object is gone afterwards.
    const int position = objects->getActiveObjectIndex();
    const auto before = copyOf(*layer);
    modProcessEvents::unloadSelectorsFromForm(window);
    objects->deleteSelection();
    // Going backwards while inserting at one fixed position keeps the order. With members A, B, C
    // and position 3, C goes in at 3, B pushes it to 4, and A pushes both on: A at 3, B at 4, C at
    // 5.
    for (int i = members->getNumberOfItems(); i >= 1; --i) {
        const auto member = members->getItemAs<clsObject>(i);
        if (!member)
            continue;
        ObjectPtr copy = std::make_shared<clsObject>();
        copy->assignObject(member.get());
        copy->setObjectName(QString());
        copy->setSelected(true);
        objects->addObjectAtPosition(position, copy);
    }
    // The first member now stands where the group stood and becomes the active object.
    objects->setActiveObjectIndex(position);
    recordAndShow(window, *before, *layer);
    return true;
}

// One side is kept and the other follows it: a box of 300 by 200 becomes 300 by 300 when the
// height is adjusted, otherwise 200 by 200. The corner at X and Y stays put in the reshape.
bool makeSelectedObjectSymmetric(const DocumentWindowPtr& window, bool adjustHeight)
{
    const ObjectPtr object = singleSelected(window);
    const BoundingBoxPtr box = object ? object->getBoundingBox() : nullptr;
    if (!box)
        return false;
    const auto before = copyOfObject(*object);
    const qint32 side = adjustHeight ? box->getWidth() : box->getHeight();
    object->reshape(box->getX(), box->getY(), side, side);
    // Comes after the reshape, because a side that has grown may reach beyond the viewable area.
    object->confineTo(window->getMaxViewArea());
    recordObjectChange(window, *before, *object);
    return true;
}

// The range test relies on smWidth and smBoth being the lowest and highest mode. Lines have end
// points and outlined shapes have a pen width to allow for, so each has a function of its own;
// other types are fitted by their box.
bool stretchSelectedObject(const DocumentWindowPtr& window, int mode)
{
    if (mode < smWidth || mode > smBoth)
        return false;
    const ObjectPtr object = singleSelected(window);
    const auto page = object ? window->getDocument()->getPageSettings() : nullptr;
    if (!page)
        return false;
    const auto before = copyOfObject(*object);
    switch (object->getObjectType()) {
    case modDesignObjectTypes::otLine: stretchLineToPage(page.get(), object.get(), mode); break;
    case modDesignObjectTypes::otRectangle:
    case modDesignObjectTypes::otEllipse: stretchShapeToPage(page.get(), object.get(), mode); break;
    default: stretchObjectToPage(page.get(), object.get(), mode); break;
    }
    recordObjectChange(window, *before, *object);
    return true;
}

// Each axis is handled apart and keeps its direction: on a page 1000 wide, X1 = 700 and X2 = 200
// become 1000 and 0, so the line does not flip. Equal values count as descending, so a vertical
// line stretched in width turns into a diagonal.
void stretchLineToPage(const clsPageSettings* page, clsObject* object, int mode)
{
    auto* line = object && page ? dynamic_cast<clsLine*>(object->getObjectData().get()) : nullptr;
    if (!line)
        return;
    const qint32 width = rounded(page->getDocumentWidth());
    const qint32 height = rounded(page->getDocumentHeight());
    if (mode == smWidth || mode == smBoth) {
        const bool ascending = line->getX1() < line->getX2();
        line->setX1(ascending ? 0 : width);
        line->setX2(ascending ? width : 0);
    }
    if (mode == smHeight || mode == smBoth) {
        const bool ascending = line->getY1() < line->getY2();
        line->setY1(ascending ? 0 : height);
        line->setY2(ascending ? height : 0);
    }
}

// The box is drawn in by half the pen width on each side, leaving room for an outline centred on
// its edge. With a pen of 4 on a page of 1000 by 600 the inset is 2, and both directions together
// give a box at 2, 2 of 996 by 596. Without a pen the inset is 0 and the box fills the page.
void stretchShapeToPage(const clsPageSettings* page, clsObject* object, int mode)
{
    const BoundingBoxPtr box = object && page ? object->getBoundingBox() : nullptr;
    if (!box)
        return;
    const auto* shape = dynamic_cast<const clsBoxedShape*>(object->getObjectData().get());
    const auto pen = shape ? shape->getDrawProperties() : nullptr;
    const qint32 inset = pen ? rounded(pen->getDrawWidth() / 2) : 0;
    const qint32 width = rounded(page->getDocumentWidth() - 2 * inset);
    const qint32 height = rounded(page->getDocumentHeight() - 2 * inset);
    switch (mode) {
    case smWidth: object->reshape(inset, box->getY(), width, box->getHeight()); break;
    case smHeight: object->reshape(box->getX(), inset, box->getWidth(), height); break;
    case smBoth: object->reshape(inset, inset, width, height); break;
    default: break;
    }
}

// No pen width is allowed for here. Stretching in one direction moves the box to 0 on that axis
// and leaves its position and size on the other axis as they were.
void stretchObjectToPage(const clsPageSettings* page, clsObject* object, int mode)
{
    const BoundingBoxPtr box = object && page ? object->getBoundingBox() : nullptr;
    if (!box)
        return;
    const qint32 width = rounded(page->getDocumentWidth());
    const qint32 height = rounded(page->getDocumentHeight());
    switch (mode) {
    case smWidth: object->reshape(0, box->getY(), width, box->getHeight()); break;
    case smHeight: object->reshape(box->getX(), 0, box->getWidth(), height); break;
    case smBoth: object->reshape(0, 0, width, height); break;
    default: break;
    }
}

} // namespace modObjectArrangement
