#include "designer/modPropertyEditor.h"

#include "base/clsUpdateArea.h"
#include "base/modCLShare.h"
#include "designer/infPropertyEditorDialog.h"
#include "designer/modDocumentRefresh.h"
#include "designer/modProcessEvents.h"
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
    // While the dialog is open, Apply redraws in the window it was opened from.
    modEditOperations::setAppliedChangeHandler(
        [window](infPropertyEditorDialog& dialog, const std::function<void()>& change) {
            const auto original = dialog.getOriginalObject();
            if (!original)
                return false;
            clsObject applied;
            applied.assignObject(original.get());
            change();
            const auto area = clsUpdateArea::unionUpdateAreas(&applied, original.get(), true);
            modDocumentRefresh::updateDocumentAreas(window, area.get(), true);
            modProcessEvents::showSelectors(window, true);
            return true;
        });
    const bool accepted = object->showPropertyEditor(window->getDocument().get(), disableApply);
    modEditOperations::setAppliedChangeHandler({});
    // Apply writes into the object while the dialog is open, so a cancelled dialog may still have
    // changed it; that change is recorded too, or a later undo would meet a state it never saw.
    if (!object->isSameAs(before.get()))
        modEditOperations::defineOperationModifyObject(window, before.get(), object.get(), true);
    return accepted;
}

} // namespace modPropertyEditor
