#pragma once

#include "document/clsDocumentWindow.h"

#include <functional>

class clsCollObj;
class clsObject;

// Single keys on a document window's canvas: alignment, same size, grouping, stretching, squaring,
// the pointer and zoom tools, a keyboard walk of the highlight through the current layer's objects,
// Space to select the highlighted object and Esc to clear the selection. Every key-down passes here first.
namespace modProcessShortcutKeys {

void processShortcutKey(const DocumentWindowPtr& window, int key, int shiftMask);
void alignSelectionByKey(int key, const DocumentWindowPtr& window);
void alignSelectionByShiftKey(int key, const DocumentWindowPtr& window);
void highlightNextObject(const DocumentWindowPtr& window, int key);
std::shared_ptr<clsObject> getNextObjectToHighlight(const clsCollObj* objects, int key);
// N walks towards the front and wraps to the back; P the other way.
int getNextObjectIndex(int key, int index, int count);
void selectHighlightedObject(const DocumentWindowPtr& window, int shiftMask);
void selectPointerTool(const DocumentWindowPtr& window);
void selectZoomTool(const DocumentWindowPtr& window);

// The document window's own key command (the property dialog on Enter) comes with the designer
// window, which installs it here.
using WindowKeyCommand = std::function<void(const DocumentWindowPtr& window, int key, int shiftMask)>;
void setWindowKeyCommand(WindowKeyCommand command);

} // namespace modProcessShortcutKeys
