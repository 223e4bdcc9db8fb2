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
// The tool-box's part: told the new code after every change.
void setToolListener(std::function<void(int)> listener);

} // namespace modToolboxImageControl
