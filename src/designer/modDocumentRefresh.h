#pragma once

#include "document/clsDocumentWindow.h"

#include <QImage>

#include <memory>

class clsDocument;
class clsUpdateArea;
class clsWDORecordset;

// Redrawing a document window's canvas after a change: the whole document, or only the tiles of
// an update area, and the overlays over it.
namespace modDocumentRefresh {

// The area (none: everything visible) drawn again; controls refreshed when asked.
void updateDocumentAreas(const DocumentWindowPtr& window, const clsUpdateArea* area, bool refreshControls);
// The whole document drawn again, after the live-record check.
void redrawUpdateArea(const DocumentWindowPtr& window, bool refreshControls);
// While record data is previewed on a database-linked design that stands on no record, offers to
// choose one (the record-selection dialog); true when it asked.
bool checkLiveDataRecord(const DocumentWindowPtr& window);
// Every open document window drawn again; the active one shows its selection handles again, and
// the designer's controls follow it.
void refreshAllDocumentWindows();
// The overlays (ghost, rubber figures, marquee, handles) shown again over the picture.
void repaintOverlay(const DocumentWindowPtr& window);

// The zoom tool's release: the left button zooms so that the dragged rectangle fills the window,
// or one step (1.25) in when nothing was dragged; the right button one step out. The zoom stays
// within 10 to 1600 percent. True when the zoom changed.
bool applyZoomTool(const DocumentWindowPtr& window, int button);

// One side of the document's current design drawn into a picture fitted into the maximum size
// (kept in proportion; not enlarged with noExpansion), the label face white on the back colour.
// The design is back on its former side afterwards, whatever happened; a null picture on failure.
QImage generateDocumentPreview(clsDocument& document, int side, const std::shared_ptr<clsWDORecordset>& records,
                               int maxWidth, int maxHeight, quint32 backColour, bool noExpansion, int& width,
                               int& height, int drawMode);

} // namespace modDocumentRefresh
