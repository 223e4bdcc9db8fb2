#pragma once

#include "admin/clsAdminAccRoles.h"

// Role questions about the logged-in user; nobody logged in may do nothing.
namespace modAdminAccRoles {

bool loggedInUserAllows(bool (clsAdminAccRoles::*role)() const);
bool canDefineLogDefinitions();
bool canViewAllLogs();

} // namespace modAdminAccRoles
