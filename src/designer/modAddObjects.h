#pragma once

#include "document/clsDocumentWindow.h"

// The least of the document window's object adders that the drawing tools need: a line from the
// window's rubber line, a rectangle or an ellipse on its rubber outline, pasted into the current
// layer as one undoable step. The full adders (property dialog first, the other kinds) belong to
// the designer window.
namespace modAddObjects {

bool addLineObject(const DocumentWindowPtr& window);
bool addRectangleObject(const DocumentWindowPtr& window);
bool addEllipseObject(const DocumentWindowPtr& window);

} // namespace modAddObjects
