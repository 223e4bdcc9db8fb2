/*
 * Answers role questions by passing a getter of clsAdminAccRoles to one shared test on the current
 * user.
 */
#include "admin/modAdminAccRoles.h"

#include "admin/clsAdminAccUser.h"
#include "base/modApp.h"

namespace modAdminAccRoles {

bool loggedInUserAllows(bool (clsAdminAccRoles::*role)() const)
{
    const auto user = modApp::getCurrentUser();
    // The ID must be above 0 before the role getter is even called.
    return user && user->getUserID() > 0 && (user->getRoles().*role)();
}

bool canDefineLogDefinitions() { return loggedInUserAllows(&clsAdminAccRoles::getAllowDefineLogDefinitions); }

bool canViewAllLogs() { return loggedInUserAllows(&clsAdminAccRoles::getAllowViewAllLogs); }

} // namespace modAdminAccRoles
