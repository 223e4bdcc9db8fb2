#include "dialogs/modDialogs.h"

#include "app/modCLShare.h"

int infLaunchers::showMessageBox(const QString& prompt, int buttons, const QString& title)
{
    Q_UNUSED(prompt);
    Q_UNUSED(title);
    return modCLShare::defaultAnswer(buttons);
}

namespace modDialogs {
namespace {
std::shared_ptr<infLaunchers>& installed()
{
    static std::shared_ptr<infLaunchers> launchers;
    return launchers;
}
} // namespace

void setLaunchers(std::shared_ptr<infLaunchers> launchers) { installed() = std::move(launchers); }

infLaunchers& getLaunchers()
{
    static infLaunchers neutral;
    return installed() ? *installed() : neutral;
}

bool isHeadless() { return !installed(); }

bool showLanguageOptionDialog() { return getLaunchers().showLanguageOptionDialog(); }

bool showObjectPropertyEditor(int editorKind, clsObject& object, clsDocument* document, bool disableApply)
{
    return getLaunchers().showObjectPropertyEditor(editorKind, object, document, disableApply);
}

bool showVFDialog(int fieldType, clsItemDescList* descriptors, std::shared_ptr<clsItemDesc>& descriptor,
                  clsDocument* document)
{
    return getLaunchers().showVFDialog(fieldType, descriptors, descriptor, document);
}

bool showDBImagePathCaptureDialog(const QString& path, const clsDBColumnFormatBinary* options)
{
    return getLaunchers().showDBImagePathCaptureDialog(path, options);
}

} // namespace modDialogs
