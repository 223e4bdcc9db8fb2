#pragma once

#include "dialogs/infLaunchers.h"

#include <memory>

// One launcher per dialog: it initialises the dialog, shows it modally and returns its result.
// The windows behind the launchers are installed once, by the user-interface target or a test.
namespace modDialogs {

void setLaunchers(std::shared_ptr<infLaunchers> launchers);
// The installed launchers, or neutral ones that open nothing.
infLaunchers& getLaunchers();
// True while no windows are installed: nothing can be shown to a user.
bool isHeadless();

// The language choice at start-up: on OK the chosen language is switched to and stored.
bool showLanguageOptionDialog();

// The company database's dialogs.
bool showLoginDialog(bool allowAutoSignOn, bool administratorOnly);
bool showAdminDataLockDialog(const QString& ownerUserName, const QString& ownerHardwareId,
                             const QString& ownerWorkstationName);
std::optional<QString> askNewAdministratorPassword();
std::optional<std::pair<QString, QString>> askServerLogin(const QString& target, const QString& login);
QString browseForFile(const QString& title, const QString& folder, const QString& filter);
QString browseForSaveFile(const QString& title, const QString& folder, const QString& filter, const QString& fileName,
                          const QString& defaultExtension);

} // namespace modDialogs
