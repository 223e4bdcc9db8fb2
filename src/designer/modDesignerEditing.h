#pragma once

#include "document/clsDocumentWindow.h"

class clsCollObj;

// What the adders and the frame need of the canvas's editing until the canvas's own procedures
// take over: paste into the current layer and the choice of the pointer tool.
namespace modDesignerEditing {

// The objects copied into the window's current layer at the front, the copies alone selected and
// the first of them active; the document needs saving and the window redraws.
bool pasteObjects(const DocumentWindowPtr& window, const clsCollObj& objects);
void selectPointerTool(const DocumentWindowPtr& window);

// The canvas's current tool (1 pointer, 2 line, 3 rectangle, 4 ellipse, 6 zoom, 8 image, 9 text,
// 11 barcode, 12 2D barcode).
enum ToolCode : int {
    tcPointer = 1, tcLine = 2, tcRectangle = 3, tcEllipse = 4, tcZoom = 6, tcColorPicker = 7, tcImage = 8,
    tcText = 9, tcBarcode = 11, tcBarcode2d = 12, tcMagStripe = 17, tcChip = 18, tcRfid = 19
};
void selectTool(int toolCode);
int getCurrentTool();

} // namespace modDesignerEditing
