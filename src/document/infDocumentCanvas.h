#pragma once

#include <memory>

class clsUpdateArea;
class infHandleArray;

// What the designer's canvas procedures ask of the widget that shows a document window: its
// handle images, redrawing the document into its picture and showing the window's overlays
// (ghost outline, rubber figures, marquee, highlight) again. A window without a canvas (as in
// model tests) draws nothing.
class infDocumentCanvas
{
public:
    virtual ~infDocumentCanvas() = default;
    virtual std::shared_ptr<infHandleArray> getHandleArray() = 0;
    // The document drawn again within the area; none: all of it.
    virtual void redrawDocument(const clsUpdateArea* area) = 0;
    // The overlays shown again over the picture as it is.
    virtual void repaintOverlay() = 0;
    // Laid out again for a new zoom or view, and drawn whole.
    virtual void arrangeCanvas() {}
    // The window's cursor name shown as the canvas's pointer.
    virtual void applyCursor() {}
};
