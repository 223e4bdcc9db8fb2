#pragma once

#include "document/clsDocumentWindow.h"

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

// What the layers window shows of a document window: the layers of the side it edits, front-most
// first, and the objects of its current layer, front-most first, each with a small picture.
namespace modLayersWindow {

struct LayerRow {
    QString name;
    bool visible = true;
    int printCriteria = 0;
    int opacity = 100;
    bool current = false;
};
QList<LayerRow> getLayerRows(const DocumentWindowPtr& window);
// One picture per layer, in the order of getLayerRows: the layer's objects on the whole card,
// fitted into a square of the given side; hidden layers are drawn too. The current layer's
// picture has the selection background.
QList<QImage> getLayerThumbnails(const DocumentWindowPtr& window, int side, quint32 background, quint32 selected);

struct ObjectRow {
    QImage thumbnail;
    QString identifier;
    QString name;
    bool selected = false;
};
// The thumbnails are drawn one after the other on one scratch picture of the given size.
QList<ObjectRow> getObjectRows(const DocumentWindowPtr& window, const QSize& thumbnailSize = QSize(50, 20));
// The row of the current layer's active object (1 = the front-most); 0 for none.
int getActiveObjectRow(const DocumentWindowPtr& window);
// The caption shown in place of the list when the current layer holds no object.
QString getNoObjectsMessage(const QString& layerName);
// Raise and Lower of the objects page: exactly one object selected, and the active object not
// already front-most (raise) or back-most (lower).
bool canRaiseObject(const DocumentWindowPtr& window);
bool canLowerObject(const DocumentWindowPtr& window);

// Clicking a row: a plain click selects that object alone, Shift or Ctrl toggles it.
void selectObjectRow(const DocumentWindowPtr& window, int row, bool toggle);

} // namespace modLayersWindow
