#pragma once

#include "document/clsDocumentWindow.h"

#include <QString>

#include <functional>

// The designer's current tool, shared by every document window.
namespace modToolboxImageControl {

enum ToolCode : int {
    tcPointer = 1, tcLine = 2, tcRectangle = 3, tcEllipse = 4, tcZoom = 6, tcImage = 8, tcText = 9, tcBarcode = 11,
    tcBarcode2D = 12, tcMagneticStripe = 17, tcIntegratedChip = 18, tcRFID = 19,
};

int getToolSelected();
// Makes the code current; every tool but the pointer clears the selection of every open window.
void selectTool(const DocumentWindowPtr& window, int toolCode);
// The tool-box button key of the code; empty for a code without a button.
QString getToolButtonKey(int toolCode);
// The name of the cursor picture the canvas shows for the tool; empty for the standard arrow.
QString getToolCursorName(int toolCode);
// The current tool's pointer on the window's canvas ("PROHIBIT" while the tool cannot work on the
// current layer), and with allWindows on every open window's canvas.
void setToolMousePointer(const DocumentWindowPtr& window, bool allWindows);
// The cursor on every open window (allWindows) or on the given one; a tool other than the pointer
// clears the selection of the windows it reaches.
void applyToolMousePointer(const DocumentWindowPtr& window, bool allWindows, const QString& cursorName);
// The current layer is visible, or the tool is zoom.
bool canEditCurrentLayer(const DocumentWindowPtr& window, int toolCode);
// The tool-box's part: told the new code after every change.
void setToolListener(std::function<void(int)> listener);

} // namespace modToolboxImageControl
