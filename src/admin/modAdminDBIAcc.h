#pragma once

#include <QString>

#include <memory>

class clsAdminAccUser;

// The account services that the login and the current-user checks call; each asks the company
// database's account interface anew.
namespace modAdminDBIAcc {

// With onlyAdministratorPassword false: more than one account, or an "Administrator" with a password.
bool isUserAccountsSetupDone(bool onlyAdministratorPassword = false);
bool isValidUsername(const QString& username);
bool isValidPassword(const QString& username, const QString& password);
// The account with its functional groups, or none.
std::shared_ptr<clsAdminAccUser> getUserAccount(const QString& username);
// The first account linked to the directory account that may log in through it.
std::shared_ptr<clsAdminAccUser> getUserForExternalAccount(const QString& externalName, bool withGroups);
bool doesLoggedInUserBelongToFunctionalGroup(const QString& groupName);
bool isLoggedInUserAdministrator();
bool canDesign();
// Logs the user in when the name and password are valid: the account with its groups becomes the
// current user and the last user of this workstation.
bool logIn(const QString& username, const QString& password);

} // namespace modAdminDBIAcc
