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

bool showLoginDialog(bool allowAutoSignOn, bool administratorOnly)
{
    return getLaunchers().showLoginDialog(allowAutoSignOn, administratorOnly);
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

} // namespace modDialogs
