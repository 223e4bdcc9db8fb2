#include "designer/modPropertyEditor.h"

#include "base/modCLShare.h"
#include "document/clsDocument.h"
#include "document/clsEditHistory.h"
#include "objects/clsObject.h"

namespace modPropertyEditor {

namespace {
ModifyObjectRecorder& recorder()
{
    static ModifyObjectRecorder handler;
    return handler;
}
}

void setModifyObjectRecorder(ModifyObjectRecorder handler) { recorder() = std::move(handler); }

bool editObjectProperties(clsDocument* document, const std::shared_ptr<clsObject>& object, bool disableApply)
{
    if (!object)
        return false;
    auto before = std::make_shared<clsObject>();
    if (!before->assignObject(object.get())) {
        modCLShare::reportError(QStringLiteral("editObjectProperties"), 0, QStringLiteral("The object could not be copied."));
        return false;
    }
    const bool accepted = object->showPropertyEditor(document, disableApply);
    // Apply writes into the object while the dialog is open, so a cancelled dialog may still have changed it.
    if (object->isSameAs(before.get()))
        return accepted;
    if (document)
        if (const auto history = document->getDocumentHistory())
            history->markChanged();
    if (recorder())
        recorder()(document, before, object);
    return accepted;
}

} // namespace modPropertyEditor
