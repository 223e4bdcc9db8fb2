#pragma once

#include "document/clsDocumentWindow.h"

class clsUpdateArea;

// Redrawing a document window's canvas after a change: the whole document, or only the tiles of
// an update area, and the overlays over it.
namespace modDocumentRefresh {

// The area (none: everything visible) drawn again; controls refreshed when asked.
void updateDocumentAreas(const DocumentWindowPtr& window, const clsUpdateArea* area, bool refreshControls);
// The whole document drawn again.
void redrawUpdateArea(const DocumentWindowPtr& window, bool refreshControls);
// The overlays (ghost, rubber figures, marquee, handles) shown again over the picture.
void repaintOverlay(const DocumentWindowPtr& window);

} // namespace modDocumentRefresh
