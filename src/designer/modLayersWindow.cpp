/*
 * Reads the layers and objects of a document window into plain rows and pictures, and carries a
 * click on an object row back into the document's selection. Nothing is kept between calls: each
 * function starts from the window pointer it is given and falls back to an empty, zero or false
 * result when the window or its layers are absent. The pictures are drawn by the document's own
 * drawing code onto an off-screen surface in design mode. selectObjectRow alone changes the
 * document; the other functions only report on it.
 */
#include "designer/modLayersWindow.h"

#include "designer/modProcessEvents.h"
#include "designer/modRefreshUIControls.h"
#include "designer/modSelection.h"
#include "document/clsCollLayers.h"
#include "document/clsCollObj.h"
#include "document/clsDocument.h"
#include "document/clsLayer.h"
#include "objects/clsObject.h"
#include "objects/clsPrintability.h"
#include "platform/DrawSurface.h"
#include "render/clsDrawContext.h"

namespace modLayersWindow {

// Positions without a layer are left out instead of giving an empty row. getLayerThumbnails leaves
// out the same positions, which is what keeps its pictures in step with these rows; change the two
// together.
QList<LayerRow> getLayerRows(const DocumentWindowPtr& window)
{
    QList<LayerRow> rows;
    const auto layers = window ? window->getDocLayers() : nullptr;
    if (!layers)
        return rows;
    const int current = layers->getCurrentLayerIndex();
    for (int i = 1; i <= layers->getNumberOfLayers(); ++i) {
        const LayerPtr layer = layers->getLayerItem(i);
        if (!layer)
            continue;
        LayerRow row;
        row.name = layer->getLayerName();
        row.visible = layer->isVisible();
        // A layer without printability settings is reported with criteria 0.
        row.printCriteria = layer->getPrintability() ? layer->getPrintability()->getPrintCriteria() : 0;
        row.opacity = layer->getOpacity();
        row.current = i == current;
        rows << row;
    }
    return rows;
}

// One surface serves all layers. Its size is the card scaled by the tighter of the two ratios: a
// side of 64 and a card of 128 by 32 give min(0.5, 2) = 0.5, so 64 by 16 pixels. A card, window or
// side without a positive size gives an empty list, which also keeps the divisions clear of zero.
QList<QImage> getLayerThumbnails(const DocumentWindowPtr& window, int side, quint32 background, quint32 selected)
{
    QList<QImage> pictures;
    const auto layers = window ? window->getDocLayers() : nullptr;
    const double width = window ? window->getDocWidth() : 0;
    const double height = window ? window->getDocHeight() : 0;
    if (!layers || width <= 0 || height <= 0 || side <= 0)
        return pictures;
    // The card keeps its proportions inside the square.
    const double scale = qMin(side / width, side / height);
    // A very narrow card could round down to no pixels at all: 1024 by 8 in a side of 64 gives a
    // height of 0.5, cut to 0 and raised to 1 here.
    const int pixelsWide = qMax(1, int(width * scale));
    const int pixelsHigh = qMax(1, int(height * scale));
    auto scratch = std::make_shared<DrawSurface>(pixelsWide, pixelsHigh);
    scratch->setScale(0, 0, width, height);
    clsDrawContext context;
    std::shared_ptr<clsWDORecordset> records;
    context.batchInitialize(window->getDocument().get(), clsDrawContext::dmDesign, clsDrawDevice::dtPictureBox, scratch,
                            window->getDesignSide(), true, records, true);
    context.getDrawAttributes().setDrawHiddenLayers(true);
    const int current = layers->getCurrentLayerIndex();
    for (int i = 1; i <= layers->getNumberOfLayers(); ++i) {
        const LayerPtr layer = layers->getLayerItem(i);
        if (!layer)
            continue;
        // The colour has to be in place before clear() prepares the surface for this layer.
        scratch->backColor = i == current ? selected : background;
        scratch->clear();
        layer->draw(context);
        scratch->endPainting();
        // The surface is reused for the next layer, so the list needs a deep copy of the pixels.
        // Painting is ended first, so that the finished picture is read.
        pictures << scratch->image().copy();
    }
    return pictures;
}

QList<ObjectRow> getObjectRows(const DocumentWindowPtr& window, const QSize& thumbnailSize)
{
    QList<ObjectRow> rows;
    const auto objects = window ? window->getCurrentObjects() : nullptr;
    if (!objects || objects->getNumberOfObjects() == 0)
        return rows;
    auto scratch = std::make_shared<DrawSurface>(thumbnailSize.width(), thumbnailSize.height());
    scratch->backColor = 0xFFFFFF;
    // The thumbnails are drawn in the scratch picture's own pixels.
    scratch->setScale(0, 0, thumbnailSize.width(), thumbnailSize.height());
    clsDrawContext context;
    std::shared_ptr<clsWDORecordset> records;
    context.batchInitialize(window->getDocument().get(), clsDrawContext::dmDesign, clsDrawDevice::dtPictureBox, scratch,
                            window->getDesignSide(), true, records, true);
    rows.reserve(objects->getNumberOfObjects());
    for (int i = 1; i <= objects->getNumberOfObjects(); ++i) {
        const ObjectPtr object = objects->getObjectItem(i);
        if (!object)
            continue;
        scratch->clear();
        object->drawThumbnailPicture(context);
        scratch->endPainting();
        ObjectRow row;
        // Copied for the same reason as the layer pictures: the next object is drawn over these
        // pixels.
        row.thumbnail = scratch->image().copy();
        row.identifier = object->getObjectIdentifier();
        row.name = object->getObjectName();
        row.selected = object->isSelected();
        rows << row;
    }
    return rows;
}

// A negative index from the collection is raised to 0 and so reads as no row.
int getActiveObjectRow(const DocumentWindowPtr& window)
{
    const auto objects = window ? window->getCurrentObjects() : nullptr;
    return objects ? qMax(0, objects->getActiveObjectIndex()) : 0;
}

QString getNoObjectsMessage(const QString& layerName)
{
    return QStringLiteral("No objects present in layer \"%1\".").arg(layerName);
}

// Clicks on a hidden layer change nothing. A row that yields no object clears the selection.
// Otherwise the selectors are unloaded before the selection changes and loaded again afterwards,
// so that they match the new selection.
void selectObjectRow(const DocumentWindowPtr& window, int row, bool toggle)
{
    const auto layer = window ? window->getCurrentLayer() : nullptr;
    if (!layer || !layer->isVisible())
        return;
    const auto objects = layer->getObjects();
    const ObjectPtr object = objects->getObjectItem(row);
    if (!object) {
        modSelection::unselectAll(window, true);
        return;
    }
    modProcessEvents::unloadSelectorsFromForm(window);
    if (toggle) {
        object->setSelected(!object->isSelected());
    } else {
        objects->unselectSelection();
        object->setSelected(true);
    }
    // Toggling an object off leaves no active object, even when other objects are still selected.
    if (object->isSelected())
        objects->setActiveObject(object);
    else
        objects->resetActiveObject();
    modProcessEvents::loadSelectorsOnForm(window);
    modProcessEvents::showSelectors(window, true);
    modRefreshUIControls::refreshUIControls(window);
}

namespace {
// The count is tested before the active object, because several objects may be selected while one
// of them is active. The front or back test then uses the active object alone.
bool canMoveActiveObject(const DocumentWindowPtr& window, bool front)
{
    const auto layer = window ? window->getCurrentLayer() : nullptr;
    const auto objects = layer ? layer->getObjects() : nullptr;
    if (!objects || objects->getSelection()->getNumberOfObjects() != 1)
        return false;
    const ObjectPtr active = objects->getActiveObject();
    if (!active)
        return false;
    return front ? !objects->isObjectAtFront(active.get()) : !objects->isObjectAtBack(active.get());
}
} // namespace

bool canRaiseObject(const DocumentWindowPtr& window) { return canMoveActiveObject(window, true); }
bool canLowerObject(const DocumentWindowPtr& window) { return canMoveActiveObject(window, false); }

} // namespace modLayersWindow
