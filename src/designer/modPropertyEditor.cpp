#include "designer/modPropertyEditor.h"

#include "base/modCLShare.h"
#include "designer/modEditOperations.h"
#include "document/clsDocument.h"
#include "objects/clsObject.h"

namespace modPropertyEditor {

bool editObjectProperties(const DocumentWindowPtr& window, const std::shared_ptr<clsObject>& object, bool disableApply)
{
    if (!window || !object)
        return false;
    auto before = std::make_shared<clsObject>();
    if (!before->assignObject(object.get())) {
        modCLShare::reportError(QStringLiteral("editObjectProperties"), 0, QStringLiteral("The object could not be copied."));
        return false;
    }
    const bool accepted = object->showPropertyEditor(window->getDocument().get(), disableApply);
    // Apply writes into the object while the dialog is open, so a cancelled dialog may still have
    // changed it; that change is recorded too, or a later undo would meet a state it never saw.
    if (!object->isSameAs(before.get()))
        modEditOperations::defineOperationModifyObject(window, before.get(), object.get(), true);
    return accepted;
}

} // namespace modPropertyEditor
