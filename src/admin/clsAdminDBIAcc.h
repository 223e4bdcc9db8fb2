#pragma once

#include "company/clsAdminDBInterface.h"
#include "company/infAccountNames.h"

#include <QString>

#include <memory>

class clsAdminAccUser;
class clsAdminAccFunctionalGroup;
class clsArrayList;
class clsItemDescList;

// The account interface of the company database: users (accUser), functional groups
// (accFunctionalGroup) and memberships (accFunctionalGroupMembership). Login names are unique
// without regard to letter case; group names by the database's own text comparison.
class clsAdminDBIAcc : public clsAdminDBInterface, public infAccountNames
{
public:
    // Makes sure of the built-in "Administrators" group and "Administrator" account, a member of it
    // with a password (asked for when the account has none).
    bool verifyContents() override;

    // With onlyAdministratorPassword false: more than one user, or an "Administrator" with a password.
    bool isUserAccountsSetupDone(bool onlyAdministratorPassword);
    bool addUser(clsAdminAccUser* user);
    bool deleteUser(int userId);
    bool modifyUser(clsAdminAccUser* user);
    bool ClearAdminPassword();
    std::shared_ptr<clsArrayList> getUsers();
    std::shared_ptr<clsAdminAccUser> getUserFromName(const QString& username, bool withGroups);
    std::shared_ptr<clsAdminAccUser> getUserFromID(int userId, bool withGroups);
    QString getUsernameForUserID(int userId) override;
    std::shared_ptr<clsArrayList> getUsersLinkedToExternalAccount(const QString& externalName);
    bool isUsernamePresent(const QString& username);
    // An older stored password that matches is replaced by its hash.
    bool verifyUserPassword(const QString& username, const QString& password);

    bool addFunctionalGroup(clsAdminAccFunctionalGroup* group);
    bool deleteFunctionalGroup(int groupId);
    bool modifyFunctionalGroup(clsAdminAccFunctionalGroup* group);
    bool isFunctionalGroupPresent(const QString& name);
    std::shared_ptr<clsArrayList> getAllFunctionalGroups(bool readBinaryColumns);
    std::shared_ptr<clsAdminAccFunctionalGroup> getFunctionalGroupFromName(const QString& name);
    std::shared_ptr<clsAdminAccFunctionalGroup> getFunctionalGroupFromID(int groupId);
    bool doesUserExist(int userId);

    // Descriptors named by the group ID's decimal text, one per group.
    std::shared_ptr<clsItemDescList> getMembershipsForUserID(int userId, bool withFullObjects);
    bool addMembership(int groupId, int userId);
    bool deleteMembership(int groupId, int userId);
    bool addMembershipsForUser(int userId, const clsArrayList* groups);
    bool deleteMembershipsForUserID(int userId);
    bool modifyMembershipsForUser(int userId, const clsArrayList* groups);
    std::shared_ptr<clsArrayList> getFunctionalGroupsForUserID(int userId);
    bool addMembershipsForFunctionalGroup(int groupId, const clsArrayList* users);
    bool deleteMembershipsForFunctionalGroupID(int groupId);
    bool modifyMembershipsForFunctionalGroup(int groupId, const clsArrayList* users);
    bool doesFunctionalGroupExist(int groupId);

private:
    // Asks for the Administrator's new password, twice typed; false when the user gives none.
    bool askAdministratorPassword(clsAdminAccUser& administrator);
    bool isFunctionalGroupInList(int groupId, const clsArrayList* groups) const;
    bool executeDelete(const AdminStatement& statement);
};
