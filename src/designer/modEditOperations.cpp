#include "designer/modEditOperations.h"

#include "base/modCLShare.h"
#include "designer/infPropertyEditorDialog.h"
#include "objects/clsObject.h"

namespace modEditOperations {

namespace {
constexpr int kPropertyRecalculate = 11;

AppliedChange& appliedChange()
{
    static AppliedChange handler;
    return handler;
}

// The original takes the dialog's object and fits its size to it.
bool copyIntoOriginal(infPropertyEditorDialog& dialog)
{
    const auto original = dialog.getOriginalObject();
    const auto current = dialog.fetchCurrentObject();
    if (!original || !current)
        return false;
    original->assignObject(current.get());
    original->setProperty(kPropertyRecalculate, QVariant());
    return true;
}
}

void setAppliedChangeHandler(AppliedChange handler) { appliedChange() = std::move(handler); }

void acceptPropertyEditorChanges(infPropertyEditorDialog& dialog)
{
    if (!copyIntoOriginal(dialog)) {
        modCLShare::reportError(QStringLiteral("acceptPropertyEditorChanges"), 91,
                                QStringLiteral("The dialog holds no object."));
        return;
    }
    dialog.setAccepted(true);
}

void applyPropertyEditorChanges(infPropertyEditorDialog& dialog)
{
    if (!appliedChange())
        return;
    if (!appliedChange()(dialog, [&dialog] { copyIntoOriginal(dialog); }))
        modCLShare::reportError(QStringLiteral("applyPropertyEditorChanges"), 0,
                                QStringLiteral("The change could not be applied."));
}

} // namespace modEditOperations
