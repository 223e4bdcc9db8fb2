#pragma once

#include "document/clsDocumentWindow.h"

#include <QString>

class clsPrintability;

// The designer's layer commands on the side a document window edits. Each change is recorded as
// exactly one undoable operation. Positions count from 1, the front-most layer first.
namespace modLayerManagement {

// A new empty layer in front of the current one, made current; the canvas is not redrawn.
void addLayer(const DocumentWindowPtr& window, bool refreshControls);
// Nothing on a side with a single layer.
void deleteLayer(const DocumentWindowPtr& window, int position);
// A copy in front of all layers, named "<name> - Copy" (numbered on when that name is taken).
void duplicateLayer(const DocumentWindowPtr& window, int position);
// The layer's objects move into the layer behind it, and the emptied layer goes.
void flattenLayer(const DocumentWindowPtr& window, int position);
void moveSelectionToLayer(const DocumentWindowPtr& window, int target, int source, bool removeSource);
void setLayerOpacity(const DocumentWindowPtr& window, int position, quint8 opacity);
void renameLayer(const DocumentWindowPtr& window, int position, const QString& name);
void setLayerVisibility(const DocumentWindowPtr& window, int position, bool visible);
void setLayerPrintability(const DocumentWindowPtr& window, int position, const clsPrintability* printability);
// "<name> - Copy", or with " 2", " 3" … added when a layer of the side already has that name.
QString getDuplicateLayerName(const clsCollLayers& layers, const QString& name);

} // namespace modLayerManagement
