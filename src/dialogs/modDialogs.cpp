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

bool showVerifyPasswordDialog(const QString& path, const QString& passwordHash)
{
    return getLaunchers().showVerifyPasswordDialog(path, passwordHash);
}

int showSaveDPIDialog(const clsDocument* document) { return getLaunchers().showSaveDPIDialog(document); }

} // namespace modDialogs
