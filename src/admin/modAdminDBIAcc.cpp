#include "admin/modAdminDBIAcc.h"

#include "admin/clsAdminAccFunctionalGroup.h"
#include "admin/clsAdminAccUser.h"
#include "app/clsQuendelClientDBIApp.h"
#include "app/modApp.h"
#include "company/clsAdminDBIAcc.h"
#include "util/clsArrayList.h"

namespace modAdminDBIAcc {

bool isUserAccountsSetupDone(bool onlyAdministratorPassword)
{
    auto dbi = modApp::getDBIAcc();
    return dbi && dbi->isUserAccountsSetupDone(onlyAdministratorPassword);
}

bool isValidUsername(const QString& username)
{
    if (username.isEmpty())
        return false;
    auto dbi = modApp::getDBIAcc();
    return dbi && dbi->isUsernamePresent(username);
}

bool isValidPassword(const QString& username, const QString& password)
{
    auto dbi = modApp::getDBIAcc();
    return dbi && dbi->verifyUserPassword(username, password);
}

std::shared_ptr<clsAdminAccUser> getUserAccount(const QString& username)
{
    auto dbi = modApp::getDBIAcc();
    return dbi ? dbi->getUserFromName(username, true) : nullptr;
}

std::shared_ptr<clsAdminAccUser> getUserForExternalAccount(const QString& externalName, bool withGroups)
{
    auto dbi = modApp::getDBIAcc();
    if (externalName.isEmpty() || !dbi)
        return nullptr;
    const auto users = dbi->getUsersLinkedToExternalAccount(externalName);
    if (!users)
        return nullptr;
    for (int i = 1; i <= users->getNumberOfItems(); ++i) {
        auto user = users->getItemAs<clsAdminAccUser>(i);
        if (!user || user->getVerificationMethod() == vmPassword)
            continue;
        if (withGroups) {
            const auto groups = dbi->getFunctionalGroupsForUserID(user->getUserID());
            user->setFunctionalGroupList(groups.get());
        }
        return user;
    }
    return nullptr;
}

bool doesLoggedInUserBelongToFunctionalGroup(const QString& groupName)
{
    const auto user = modApp::getCurrentUser();
    if (!user)
        return false;
    const clsArrayList& groups = user->getFunctionalGroupList();
    for (int i = 1; i <= groups.getNumberOfItems(); ++i) {
        const auto group = groups.getItemAs<clsAdminAccFunctionalGroup>(i);
        if (group && group->getName().compare(groupName, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool isLoggedInUserAdministrator() { return doesLoggedInUserBelongToFunctionalGroup(QStringLiteral("Administrators")); }

bool canDesign()
{
    const auto user = modApp::getCurrentUser();
    return user && user->getUserID() > 0 && user->getRoles().getAllowDesign();
}

bool logIn(const QString& username, const QString& password)
{
    if (!isValidUsername(username) || !isValidPassword(username, password))
        return false;
    const auto user = getUserAccount(username);
    if (!user)
        return false;
    modApp::setCurrentUser(user);
    if (auto settings = modApp::getClientDBIApp())
        settings->writeLastUserID(user->getUserID());
    return true;
}

} // namespace modAdminDBIAcc
