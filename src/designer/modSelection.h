#pragma once

#include "document/clsDocumentWindow.h"

// Selecting objects of a window's current layer: clearing, Select All and the marquee.
namespace modSelection {

// The common reset: nothing selected, no handles, no drag, no active object, no highlight.
void unselectAll(const DocumentWindowPtr& window, bool refreshControls);
void selectAll(const DocumentWindowPtr& window);
void initializeMarqueeTool(const DocumentWindowPtr& window, int shiftMask, qint32 x, qint32 y);
void extendMarquee(const DocumentWindowPtr& window, int shiftMask, qint32 x, qint32 y);
void selectObjectsWithinMarquee(const DocumentWindowPtr& window, int shiftMask);

} // namespace modSelection
