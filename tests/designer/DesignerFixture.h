/*
 * Builds small card documents for the designer tests to edit and compare. The box and line helpers
 * make loose objects, twoLayerWindow puts such objects on two layers and marks the result saved,
 * and the lookup and snapshot helpers let a test find an object again or keep the content from
 * before an edit. Layers and objects are numbered from 1, with 1 at the front.
 */
#pragma once

#include "document/clsCollDesigns.h"
#include "document/clsDocument.h"
#include "document/clsDocumentWindow.h"
#include "document/clsEditHistory.h"
#include "objects/clsLine.h"
#include "objects/clsObject.h"
#include "objects/modDesignObjectTypes.h"

// A card with two front layers: "Layer 1" at the back holding a rectangle, "Layer 2" in front
// (current) holding a rectangle "R1" at (100,100) 200×100 and an ellipse "E1" at (600,400) 300×200.
namespace DesignerFixture {

inline ObjectPtr box(int type, const QString& name, qint32 x, qint32 y, qint32 width, qint32 height)
{
    ObjectPtr object = clsObject::createDesignObject(type);
    object->reshape(x, y, width, height);
    object->setObjectName(name);
    return object;
}

// The end points belong to the clsLine data inside the object, so they are set there and not
// through reshape as in box().
inline ObjectPtr line(const QString& name, qint32 x1, qint32 y1, qint32 x2, qint32 y2)
{
    ObjectPtr object = clsObject::createDesignObject(modDesignObjectTypes::otLine);
    auto* data = dynamic_cast<clsLine*>(object->getObjectData().get());
    data->setX1(x1);
    data->setY1(y1);
    data->setX2(x2);
    data->setY2(y2);
    object->setObjectName(name);
    return object;
}

inline LayersPtr frontLayers(const clsDocument& document) { return document.getDesigns()->getDesign(1)->getFrontLayers(); }

inline DocumentWindowPtr twoLayerWindow()
{
    auto window = std::make_shared<clsDocumentWindow>();
    const LayersPtr layers = frontLayers(*window->getDocument());
    ObjectPtr back = box(modDesignObjectTypes::otRectangle, QStringLiteral("B1"), 50, 50, 100, 100);
    layers->getLayerItem(1)->getObjects()->addObject(back);
    layers->addLayer(std::make_shared<clsLayer>());
    // The new layer has taken index 1 and pushed the first one back, so the same index now gives a
    // different layer than above.
    const LayerPtr front = layers->getLayerItem(1);
    ObjectPtr ellipse = box(modDesignObjectTypes::otEllipse, QStringLiteral("E1"), 600, 400, 300, 200);
    ObjectPtr rectangle = box(modDesignObjectTypes::otRectangle, QStringLiteral("R1"), 100, 100, 200, 100);
    front->getObjects()->addObject(ellipse);
    // Added after the ellipse, so the rectangle ends at index 1, in front of it.
    front->getObjects()->addObject(rectangle);
    layers->setCurrentLayer(front);
    // Building the card counts as editing; marking it saved lets a test see whether its own action
    // changed the document.
    window->getDocument()->getDocumentHistory()->markSaved();
    return window;
}

// A copy of the document's content, to compare against with isSameAs.
inline std::shared_ptr<clsDocument> snapshot(const clsDocument& document)
{
    auto copy = std::make_shared<clsDocument>();
    copy->assignObject(&document);
    return copy;
}

// Searches the window's current objects from the front, so of two with the same name the front one
// is found; nullptr when none matches.
inline ObjectPtr objectNamed(const DocumentWindowPtr& window, const QString& name)
{
    const auto objects = window->getCurrentObjects();
    for (int i = 1; i <= objects->getNumberOfObjects(); ++i)
        if (objects->getObjectItem(i)->getObjectName() == name)
            return objects->getObjectItem(i);
    return nullptr;
}

} // namespace DesignerFixture
