#include "designer/modAddObjects.h"

#include "designer/modEditOperations.h"
#include "objects/clsLine.h"
#include "objects/clsObject.h"
#include "objects/modDesignObjectTypes.h"

namespace modAddObjects {

namespace {
bool paste(const DocumentWindowPtr& window, const ObjectPtr& object)
{
    if (!object || !object->getObjectData())
        return false;
    object->setSelected(true);
    modEditOperations::pasteToDocument(window, {object});
    return true;
}

bool addBoxedObject(const DocumentWindowPtr& window, int type)
{
    if (!window)
        return false;
    const clsBoundingBox& box = window->rubberShape;
    const ObjectPtr object = clsObject::createDesignObject(type);
    if (!object)
        return false;
    object->reshape(box.getX(), box.getY(), box.getWidth(), box.getHeight());
    return paste(window, object);
}
}

bool addLineObject(const DocumentWindowPtr& window)
{
    if (!window)
        return false;
    const ObjectPtr object = clsObject::createDesignObject(modDesignObjectTypes::otLine);
    auto* line = object ? dynamic_cast<clsLine*>(object->getObjectData().get()) : nullptr;
    if (!line)
        return false;
    line->setX1(window->rubberLineStart.x());
    line->setY1(window->rubberLineStart.y());
    line->setX2(window->rubberLineEnd.x());
    line->setY2(window->rubberLineEnd.y());
    return paste(window, object);
}

bool addRectangleObject(const DocumentWindowPtr& window)
{
    return addBoxedObject(window, modDesignObjectTypes::otRectangle);
}

bool addEllipseObject(const DocumentWindowPtr& window) { return addBoxedObject(window, modDesignObjectTypes::otEllipse); }

} // namespace modAddObjects
