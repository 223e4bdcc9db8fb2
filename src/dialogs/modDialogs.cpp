#include "dialogs/modDialogs.h"

#include "app/modCLShare.h"
#include "text/modMessages.h"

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

void showCustomizeLanguageDialog(int languageId) { getLaunchers().showCustomizeLanguageDialog(languageId); }

bool showAboutDialog() { return getLaunchers().showAboutDialog(); }

bool showLaunchProcess(const QString& commandLine, const QString& failureText, const QString& title,
                       const QString& message)
{
    const bool ended = getLaunchers().runLaunchProcess(commandLine, title, message);
    if (!ended)
        modMessages::showMsgLaunchFailed(failureText);
    return ended;
}

bool showProcessProgressDialog(infProcessProgressOwner& owner, const QString& title, const QString& message,
                               const QString& progressCaption)
{
    return getLaunchers().showProcessProgressDialog(owner, title, message, progressCaption);
}

bool showLoginDialog(bool allowAutoSignOn, bool administratorOnly)
{
    return getLaunchers().showLoginDialog(allowAutoSignOn, administratorOnly);
}

bool showCardSourceDialog(int cardSourceID, bool isNew, bool inTransaction, int tab)
{
    return getLaunchers().showCardSourceDialog(cardSourceID, isNew, inTransaction, tab);
}

bool showAdminDataLockDialog(const QString& ownerUserName, const QString& ownerHardwareId,
                             const QString& ownerWorkstationName)
{
    return getLaunchers().showAdminDataLockDialog(ownerUserName, ownerHardwareId, ownerWorkstationName);
}

std::optional<QString> askNewAdministratorPassword() { return getLaunchers().askNewAdministratorPassword(); }

std::optional<std::pair<QString, QString>> askServerLogin(const QString& target, const QString& login)
{
    return getLaunchers().askServerLogin(target, login);
}

QString browseForFile(const QString& title, const QString& folder, const QString& filter)
{
    return getLaunchers().browseForOpenFile(title, folder, filter);
}

QString browseForSaveFile(const QString& title, const QString& folder, const QString& filter, const QString& fileName,
                          const QString& defaultExtension)
{
    return getLaunchers().browseForSaveFile(title, folder, filter, fileName, defaultExtension);
}

bool showDBImagePathCaptureDialog(const QString& imagePath, const clsDBColumnFormatBinary* format)
{
    return getLaunchers().showDBImagePathCaptureDialog(imagePath, format);
}

bool showVerifyPasswordDialog(const QString& path, const QString& passwordHash)
{
    return getLaunchers().showVerifyPasswordDialog(path, passwordHash);
}

int showSaveDPIDialog(const clsDocument* document) { return getLaunchers().showSaveDPIDialog(document); }

bool showVFDialog(int fieldType, clsItemDescList* descriptors, std::shared_ptr<clsItemDesc>& descriptor,
                  clsDocument* document)
{
    return getLaunchers().showVFDialog(fieldType, descriptors, descriptor, document);
}

int showAlertMessageDialog(int style, const QString& title, const QString& message, int timeoutMs)
{
    return getLaunchers().showAlertMessageDialog(style, title, message, timeoutMs);
}

} // namespace modDialogs
