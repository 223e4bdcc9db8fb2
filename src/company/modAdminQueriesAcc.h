#pragma once

#include "company/clsAdminSQL.h"

// The statements of the account tables. Each gives an empty statement where an ID must be
// 1 or more and is not.
namespace modAdminQueriesAcc {

AdminStatement getAdmAccQueryAllUsersCommandString();
AdminStatement getAdmAccQueryUserFromIDCommandString(int userId);
AdminStatement getAdmAccQueryUsersLinkedToExternalAccountCommandString(const QString& externalName);
AdminStatement getAdmAccQueryDeleteUserCommandString(int userId);
AdminStatement getAdmAccQueryAllFunctionalGroupsCommandString();
AdminStatement getAdmAccQueryFunctionalGroupFromIDCommandString(int groupId);
AdminStatement getAdmAccQueryFunctionalGroupFromNameCommandString(const QString& name);
AdminStatement getAdmAccQueryDeleteFunctionalGroupCommandString(int groupId);
AdminStatement getAdmAccQueryMembershipsForUserIDCommandString(int userId);
AdminStatement getAdmAccQueryAddMembershipCommandString(int groupId, int userId);
AdminStatement getAdmAccQueryDeleteMembershipCommandString(int groupId, int userId);
AdminStatement getAdmAccQueryDeleteMembershipsForUserIDCommandString(int userId);
AdminStatement getAdmAccQueryDeleteMembershipsForFunctionalGroupIDCommandString(int groupId);
// Whether a row of the table has the ID: column is the table's qualified ID column ("accUser.ID").
AdminStatement getAdmAccQueryRowExistsCommandString(const QString& column, const QString& table, int id);

} // namespace modAdminQueriesAcc
