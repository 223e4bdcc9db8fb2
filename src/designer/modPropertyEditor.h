#pragma once

#include "document/clsDocumentWindow.h"

#include <memory>

class clsObject;

// The designer's road into an object's property dialog. A dialog changes the object in place
// (Apply any number of times, then OK or Cancel); what the object became is recorded as one step.
namespace modPropertyEditor {

// Opens the dialog of an object of the window's current layer and returns true when it ended with
// OK. When the object differs afterwards from what it was before (OK, or Apply followed by Cancel),
// one modify-object operation is recorded on the document's history, which marks the document
// changed; a dialog that changed nothing records nothing.
bool editObjectProperties(const DocumentWindowPtr& window, const std::shared_ptr<clsObject>& object, bool disableApply = false);

} // namespace modPropertyEditor
