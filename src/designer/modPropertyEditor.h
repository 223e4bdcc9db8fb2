#pragma once

#include <functional>
#include <memory>

class clsDocument;
class clsObject;

// The designer's road into an object's property dialog. A dialog changes the object in place
// (Apply any number of times, then OK or Cancel); what the object became is recorded as one step.
namespace modPropertyEditor {

// Opens the dialog of the object and returns true when it ended with OK. When the object differs
// afterwards from what it was before (OK, or Apply followed by Cancel), one modify step is recorded
// and the document marked changed; a dialog that changed nothing records nothing.
bool editObjectProperties(clsDocument* document, const std::shared_ptr<clsObject>& object, bool disableApply = false);

// Records a modify step: the object as it was and the object as it is now. The document window's
// edit history installs it; without one, the document is only marked changed.
using ModifyObjectRecorder =
    std::function<void(clsDocument* document, const std::shared_ptr<clsObject>& before, const std::shared_ptr<clsObject>& object)>;
void setModifyObjectRecorder(ModifyObjectRecorder recorder);

} // namespace modPropertyEditor
