/*
 * Reads and writes accounts, functional groups and the memberships that link them, turning query
 * rows into objects and objects into column values for insert and update. Lookups of a user go
 * through the full user list, while a group is fetched with a query of its own. Results that are
 * lists come back null when there is no connection or the query fails, and empty when nothing
 * matches, so callers can tell the two apart. verifyContents brings a database to its minimum
 * state: the built-in group, the built-in account with a password, and the membership joining
 * them. An object gets its database ID only when its insert succeeds, so memberships are written
 * after both sides exist.
 */
#include "admin/clsAdminDBIAcc.h"
#include "text/modMessages.h"

#include "admin/clsAdminAccFunctionalGroup.h"
#include "admin/clsAdminAccMembership.h"
#include "admin/clsAdminAccUser.h"
#include "base/modCLShare.h"
#include "base/modDialogs.h"
#include "company/clsAdminDB.h"
#include "company/modAdminQueriesAcc.h"
#include "company/modMSGCompanyPending.h"
#include "company/modPasswordRule.h"
#include "util/clsArrayList.h"
#include "util/clsItemDescList.h"

using namespace modAdminQueriesAcc;

namespace {
// The built-in group and account are found by these names, not by an ID or the built-in flag. With
// a different text here, verifyContents would no longer find the existing ones and would create
// new ones.
const QString kAdministrators = QStringLiteral("Administrators");
const QString kAdministrator = QStringLiteral("Administrator");
} // namespace

RALLYON_REGISTER_ADMIN_DB_PART(clsAdminDBIAcc, clsAdminDB::Part::Accounts);

// Changes only the object in memory; the caller has to write it with addUser or modifyUser. On
// false the account keeps the password state it had.
bool clsAdminDBIAcc::askAdministratorPassword(clsAdminAccUser& administrator)
{
    const auto password = modDialogs::askNewAdministratorPassword();
    // A dismissed dialog and an empty entry count as the same refusal, and testing the optional
    // first keeps the dereference valid.
    if (!password || password->isEmpty()) {
        modMSGCompanyPending::showMsgAdministratorPasswordRequired();
        return false;
    }
    // Whatever window asked for it, a password that guards nothing is not taken.
    if (!modPasswordRule::isSoundAdministratorPassword(*password)) {
        modMSGCompanyPending::showMsgAdministratorPasswordTooShort();
        return false;
    }
    administrator.setPassword(*password);
    return true;
}

// Can be run repeatedly: each step first looks for what it would create. It returns false as soon
// as a step fails or the password is refused, and a later run picks up from what was already
// stored.
bool clsAdminDBIAcc::verifyContents()
{
    // The group comes first because a membership needs its ID, which a new group receives from
    // addFunctionalGroup.
    auto group = getFunctionalGroupFromName(kAdministrators);
    if (!group) {
        group = std::make_shared<clsAdminAccFunctionalGroup>();
        group->setName(kAdministrators);
        group->setIsBuiltIn(true);
        if (!addFunctionalGroup(group.get())) {
            modMessages::showMsgNoAdministratorsGroup();
            return false;
        }
    }
    auto administrator = getUserFromName(kAdministrator, false);
    // The conditions run in order: an existing password skips the dialog, and modifyUser is
    // reached only once a new password has been accepted.
    if (administrator) {
        // A privileged account without a password would let anybody in: its password is asked for now.
        if (!administrator->hasPassword()
            && !(askAdministratorPassword(*administrator) && modifyUser(administrator.get())))
            return false;
        const auto memberships = getMembershipsForUserID(administrator->getUserID(), false);
        if (!memberships)
            return false;
        // Memberships are listed under the group's ID as text, so group 3 is looked up as "3". If
        // it is found there is nothing to add, which avoids a second row for the same pair.
        if (memberships->getItemDescByName(QString::number(group->getID())))
            return true;
        return addMembership(group->getID(), administrator->getUserID());
    }
    administrator = std::make_shared<clsAdminAccUser>();
    administrator->setFullName(kAdministrator);
    administrator->setUsername(kAdministrator);
    administrator->setIsBuiltIn(true);
    if (!askAdministratorPassword(*administrator))
        return false;
    if (!addUser(administrator.get())) {
        modMessages::showMsgNoAdministratorAccount();
        return false;
    }
    // The user ID is valid here only because addUser has replaced the default of 1 that a new
    // account object starts with.
    return addMembership(group->getID(), administrator->getUserID());
}

// With the flag false, a second account is enough to count as done, whatever the state of the
// administrator's password. With one account or none, or with the flag true, the answer depends on
// the built-in account having a password.
bool clsAdminDBIAcc::isUserAccountsSetupDone(bool onlyAdministratorPassword)
{
    if (!onlyAdministratorPassword) {
        const auto users = getUsers();
        if (users && users->getNumberOfItems() > 1)
            return true;
    }
    const auto administrator = getUserFromName(kAdministrator, false);
    return administrator && administrator->hasPassword();
}

// Common path for the delete statements, adding the connection check that the callers leave out.
// Most callers test their IDs before building the statement.
bool clsAdminDBIAcc::executeDelete(const AdminStatement& statement)
{
    if (!isConnected())
        return false;
    return runStatement(statement);
}

// ---- users

bool clsAdminDBIAcc::addUser(clsAdminAccUser* user)
{
    if (!user || !isConnected())
        return false;
    // The name check ignores case, so "anna" is refused when "Anna" exists. It runs before the
    // insert so that the user gets a specific message.
    if (isUsernamePresent(user->getUsername())) {
        modMessages::showMsgUserAlreadyExists(user->getUsername());
        return false;
    }
    int newId = 0;
    if (!insertRow(QStringLiteral("accUser"), user->getColumnValuePairs(), newId))
        return false;
    // Set only after a successful insert; on failure the object keeps its previous ID.
    user->setUserID(newId);
    return true;
}

bool clsAdminDBIAcc::deleteUser(int userId)
{
    if (userId < 1)
        return false;
    return executeDelete(getAdmAccQueryDeleteUserCommandString(userId));
}

bool clsAdminDBIAcc::modifyUser(clsAdminAccUser* user)
{
    if (!user || !isConnected())
        return false;
    // The stored row supplies the old name for the comparison below, and a missing row ends the
    // change before anything is written.
    const auto stored = getUserFromID(user->getUserID(), false);
    if (!stored)
        return false;
    // Presence is checked only for a real rename, as an unchanged name would otherwise collide
    // with the account's own row. Changing "anna" to "Anna" counts as unchanged and goes straight
    // to the update.
    if (stored->getUsername().compare(user->getUsername(), Qt::CaseInsensitive) != 0
        && isUsernamePresent(user->getUsername())) {
        modMessages::showMsgUserAlreadyExists(user->getUsername());
        return false;
    }
    return updateRow(QStringLiteral("accUser"), user->getUserID(), user->getColumnValuePairs());
}

// Leaves the built-in account without a password, so the next verifyContents asks for a new one.
// Only the accUser row is written; memberships are not touched.
bool clsAdminDBIAcc::ClearAdminPassword()
{
    const auto administrator = getUserFromName(kAdministrator, true);
    if (!administrator)
        return false;
    administrator->setPassword(QString());
    return modifyUser(administrator.get());
}

std::shared_ptr<clsArrayList> clsAdminDBIAcc::getUsers()
{
    if (!isConnected())
        return nullptr;
    const auto rows = runQuery(getAdmAccQueryAllUsersCommandString());
    if (!rows)
        return nullptr;
    auto users = std::make_shared<clsArrayList>();
    for (rows->moveToFirstRecord(); !rows->isEOF(); rows->moveToNextRecord()) {
        auto user = std::make_shared<clsAdminAccUser>();
        // A row that cannot be loaded is left out without failing the whole list, so the count can
        // be lower than the number of rows.
        if (user->loadFromRS(rows.get(), true))
            users->add(user);
    }
    return users;
}

// Compares names in memory over all accounts, ignoring case, and returns the first match. Null
// means either no such account or that the list could not be read.
std::shared_ptr<clsAdminAccUser> clsAdminDBIAcc::getUserFromName(const QString& username, bool withGroups)
{
    const auto users = getUsers();
    if (!users)
        return nullptr;
    // Positions in clsArrayList run from 1 to the item count, here and in the other loops.
    for (int i = 1; i <= users->getNumberOfItems(); ++i) {
        auto user = users->getItemAs<clsAdminAccUser>(i);
        if (user && user->getUsername().compare(username, Qt::CaseInsensitive) == 0) {
            if (withGroups) {
                const auto groups = getFunctionalGroupsForUserID(user->getUserID());
                // If the groups cannot be read, the pointer is null and the account ends up with
                // an empty group list, and so without roles, rather than with outdated ones.
                user->setFunctionalGroupList(groups.get());
            }
            return user;
        }
    }
    return nullptr;
}

std::shared_ptr<clsAdminAccUser> clsAdminDBIAcc::getUserFromID(int userId, bool withGroups)
{
    const auto users = getUsers();
    if (!users)
        return nullptr;
    for (int i = 1; i <= users->getNumberOfItems(); ++i) {
        auto user = users->getItemAs<clsAdminAccUser>(i);
        if (user && user->getUserID() == userId) {
            if (withGroups) {
                const auto groups = getFunctionalGroupsForUserID(user->getUserID());
                user->setFunctionalGroupList(groups.get());
            }
            return user;
        }
    }
    return nullptr;
}

QString clsAdminDBIAcc::getUsernameForUserID(int userId)
{
    const auto user = getUserFromID(userId, false);
    return user ? user->getUsername() : QString();
}

// Filters in the query and can return several accounts for one external name. An empty name gives
// null without a query, so accounts with no link are not matched by it.
std::shared_ptr<clsArrayList> clsAdminDBIAcc::getUsersLinkedToExternalAccount(const QString& externalName)
{
    if (externalName.isEmpty() || !isConnected())
        return nullptr;
    const auto rows = runQuery(getAdmAccQueryUsersLinkedToExternalAccountCommandString(externalName));
    if (!rows)
        return nullptr;
    auto users = std::make_shared<clsArrayList>();
    for (rows->moveToFirstRecord(); !rows->isEOF(); rows->moveToNextRecord()) {
        auto user = std::make_shared<clsAdminAccUser>();
        if (user->loadFromRS(rows.get(), true))
            users->add(user);
    }
    return users;
}

bool clsAdminDBIAcc::isUsernamePresent(const QString& username) { return getUserFromName(username, false) != nullptr; }

// Only accounts verified solely through the directory are turned away here; those that allow
// either way can still use their password. The name is matched without regard to case.
bool clsAdminDBIAcc::verifyUserPassword(const QString& username, const QString& password)
{
    const auto user = getUserFromName(username, false);
    if (!user || user->getVerificationMethod() == vmActiveDirectory)
        return false;
    if (!user->verifyPassword(password))
        return false;
    // A password that older versions stored reversibly is replaced by its hash once it has opened the account.
    if (user->needsPasswordUpgrade()) {
        user->setPassword(password);
        modifyUser(user.get());
    }
    return true;
}

// ---- functional groups

bool clsAdminDBIAcc::addFunctionalGroup(clsAdminAccFunctionalGroup* group)
{
    if (!group || !isConnected())
        return false;
    if (isFunctionalGroupPresent(group->getName())) {
        modMessages::showMsgGroupAlreadyExists(group->getName());
        return false;
    }
    int newId = 0;
    if (!insertRow(QStringLiteral("accFunctionalGroup"), group->getColumnValuePairs(), newId))
        return false;
    group->setID(newId);
    return true;
}

bool clsAdminDBIAcc::deleteFunctionalGroup(int groupId)
{
    if (groupId < 1)
        return false;
    return executeDelete(getAdmAccQueryDeleteFunctionalGroupCommandString(groupId));
}

bool clsAdminDBIAcc::modifyFunctionalGroup(clsAdminAccFunctionalGroup* group)
{
    if (!group || !isConnected())
        return false;
    const auto stored = getFunctionalGroupFromID(group->getID());
    if (!stored)
        return false;
    // As with users, only a rename that differs by more than case is checked against existing
    // names, so a group does not collide with itself.
    if (stored->getName().compare(group->getName(), Qt::CaseInsensitive) != 0
        && isFunctionalGroupPresent(group->getName())) {
        modMessages::showMsgGroupAlreadyExists(group->getName());
        return false;
    }
    return updateRow(QStringLiteral("accFunctionalGroup"), group->getID(), group->getColumnValuePairs());
}

bool clsAdminDBIAcc::isFunctionalGroupPresent(const QString& name) { return getFunctionalGroupFromName(name) != nullptr; }

std::shared_ptr<clsArrayList> clsAdminDBIAcc::getAllFunctionalGroups(bool readBinaryColumns)
{
    if (!isConnected())
        return nullptr;
    const auto rows = runQuery(getAdmAccQueryAllFunctionalGroupsCommandString());
    if (!rows)
        return nullptr;
    auto groups = std::make_shared<clsArrayList>();
    for (rows->moveToFirstRecord(); !rows->isEOF(); rows->moveToNextRecord()) {
        auto group = std::make_shared<clsAdminAccFunctionalGroup>();
        if (group->loadFromRS(rows.get(), readBinaryColumns))
            groups->add(group);
    }
    return groups;
}

std::shared_ptr<clsAdminAccFunctionalGroup> clsAdminDBIAcc::getFunctionalGroupFromName(const QString& name)
{
    // Trimming serves only to reject blank names; the query receives the name exactly as given.
    if (name.trimmed().isEmpty() || !isConnected())
        return nullptr;
    const auto rows = runQuery(getAdmAccQueryFunctionalGroupFromNameCommandString(name));
    auto group = std::make_shared<clsAdminAccFunctionalGroup>();
    // Null covers a failed query as well as a result from which no group could be loaded.
    return rows && group->loadFromRS(rows.get(), true) ? group : nullptr;
}

std::shared_ptr<clsAdminAccFunctionalGroup> clsAdminDBIAcc::getFunctionalGroupFromID(int groupId)
{
    if (!isConnected())
        return nullptr;
    const auto rows = runQuery(getAdmAccQueryFunctionalGroupFromIDCommandString(groupId));
    auto group = std::make_shared<clsAdminAccFunctionalGroup>();
    return rows && group->loadFromRS(rows.get(), true) ? group : nullptr;
}

// Asks for the single row by ID instead of loading every account as getUserFromID does. False also
// means that there was no connection.
bool clsAdminDBIAcc::doesUserExist(int userId)
{
    if (!isConnected())
        return false;
    return rowExists(getAdmAccQueryRowExistsCommandString(QStringLiteral("accUser.ID"), QStringLiteral("accUser"), userId));
}

bool clsAdminDBIAcc::doesFunctionalGroupExist(int groupId)
{
    if (!isConnected())
        return false;
    return rowExists(getAdmAccQueryRowExistsCommandString(QStringLiteral("accFunctionalGroup.ID"),
                                                          QStringLiteral("accFunctionalGroup"), groupId));
}

// ---- memberships

std::shared_ptr<clsItemDescList> clsAdminDBIAcc::getMembershipsForUserID(int userId, bool withFullObjects)
{
    if (!isConnected())
        return nullptr;
    const auto rows = runQuery(getAdmAccQueryMembershipsForUserIDCommandString(userId));
    if (!rows)
        return nullptr;
    auto memberships = std::make_shared<clsItemDescList>();
    for (rows->moveToFirstRecord(); !rows->isEOF(); rows->moveToNextRecord()) {
        clsAdminAccMembership membership;
        if (membership.loadFromRS(rows.get(), true))
            memberships->addItem(QString::number(membership.getFunctionalGroupID()), &membership,
                                 membership.getFunctionalGroupID());
    }
    if (withFullObjects) {
        for (int i = 1; i <= memberships->getNumberOfItemDescs(); ++i) {
            const auto desc = memberships->getItemDescAtPosition(i);
            const auto membership = desc ? std::dynamic_pointer_cast<clsAdminAccMembership>(desc->getItem()) : nullptr;
            if (!membership)
                continue;
            // The user is fetched without groups, which keeps this from calling back into the
            // membership lookup.
            membership->setUser(getUserFromID(membership->getUserID(), false));
            membership->setFunctionalGroup(getFunctionalGroupFromID(desc->getID()));
        }
    }
    return memberships;
}

bool clsAdminDBIAcc::addMembership(int groupId, int userId)
{
    if (groupId < 1 || userId < 1 || !isConnected())
        return false;
    return runStatement(getAdmAccQueryAddMembershipCommandString(groupId, userId));
}

bool clsAdminDBIAcc::deleteMembership(int groupId, int userId)
{
    return executeDelete(getAdmAccQueryDeleteMembershipCommandString(groupId, userId));
}

// Stops at the first failed insert, leaving earlier ones in place unless the caller has opened a
// transaction, as modifyMembershipsForUser does. Entries that are not functional groups are passed
// over, and an empty list succeeds.
bool clsAdminDBIAcc::addMembershipsForUser(int userId, const clsArrayList* groups)
{
    if (userId < 1 || !groups || !isConnected())
        return false;
    for (int i = 1; i <= groups->getNumberOfItems(); ++i) {
        const auto group = groups->getItemAs<clsAdminAccFunctionalGroup>(i);
        if (!group)
            continue;
        if (!addMembership(group->getID(), userId))
            return false;
    }
    return true;
}

bool clsAdminDBIAcc::deleteMembershipsForUserID(int userId)
{
    if (userId < 1)
        return false;
    return executeDelete(getAdmAccQueryDeleteMembershipsForUserIDCommandString(userId));
}

// A null list is refused before anything is deleted, whereas an empty list is valid and removes
// the user from all groups.
bool clsAdminDBIAcc::modifyMembershipsForUser(int userId, const clsArrayList* groups)
{
    if (userId < 1 || !groups || !isConnected())
        return false;
    // The user's memberships are replaced as one change: none is left half written.
    clsAdminSQL* sql = getSQL();
    if (!sql || !sql->beginTransaction()) {
        showDatabaseError();
        return false;
    }
    // Deleting first lets the new list repeat groups the user already has: going from groups 2 and
    // 5 to 5 and 9 removes both rows, then adds 5 and 9. The inserts are skipped if the delete
    // fails.
    const bool ok = deleteMembershipsForUserID(userId) && addMembershipsForUser(userId, groups);
    // A commit is tried only when both steps worked, and a failed commit falls through to the same
    // rollback as a failed step.
    if (ok && sql->commitTransaction())
        return true;
    showDatabaseError();
    sql->rollbackTransaction();
    return false;
}

std::shared_ptr<clsArrayList> clsAdminDBIAcc::getFunctionalGroupsForUserID(int userId)
{
    const auto memberships = getMembershipsForUserID(userId, false);
    if (!memberships)
        return nullptr;
    auto groups = std::make_shared<clsArrayList>();
    for (int i = 1; i <= memberships->getNumberOfItemDescs(); ++i) {
        const auto desc = memberships->getItemDescAtPosition(i);
        const auto membership = desc ? std::dynamic_pointer_cast<clsAdminAccMembership>(desc->getItem()) : nullptr;
        if (!membership || membership->getUserID() != userId)
            continue;
        const int groupId = desc->getID();
        // Repeated memberships yield one group: rows for 4, 4 and 7 give a list of two. A
        // membership whose group can no longer be loaded is dropped as well.
        if (isFunctionalGroupInList(groupId, groups.get()))
            continue;
        if (auto group = getFunctionalGroupFromID(groupId))
            groups->add(group);
    }
    return groups;
}

// The mirror of addMembershipsForUser, with one group and many users. The users need stored IDs,
// since addMembership refuses an ID below 1 and that ends the loop with false.
bool clsAdminDBIAcc::addMembershipsForFunctionalGroup(int groupId, const clsArrayList* users)
{
    if (groupId < 1 || !users || !isConnected())
        return false;
    for (int i = 1; i <= users->getNumberOfItems(); ++i) {
        const auto user = users->getItemAs<clsAdminAccUser>(i);
        if (user && !addMembership(groupId, user->getUserID()))
            return false;
    }
    return true;
}

bool clsAdminDBIAcc::deleteMembershipsForFunctionalGroupID(int groupId)
{
    if (groupId < 1)
        return false;
    return executeDelete(getAdmAccQueryDeleteMembershipsForFunctionalGroupIDCommandString(groupId));
}

// The checks come before the delete, so a null list leaves the group's members alone, while an
// empty one adds nobody back.
bool clsAdminDBIAcc::modifyMembershipsForFunctionalGroup(int groupId, const clsArrayList* users)
{
    if (groupId < 1 || !users || !isConnected())
        return false;
    deleteMembershipsForFunctionalGroupID(groupId);
    return addMembershipsForFunctionalGroup(groupId, users);
}

// Compares by ID, not by object, so separately loaded copies of a group count as the same. IDs
// below 1 are never found, nor is anything in a null list.
bool clsAdminDBIAcc::isFunctionalGroupInList(int groupId, const clsArrayList* groups) const
{
    if (groupId < 1 || !groups)
        return false;
    for (int i = 1; i <= groups->getNumberOfItems(); ++i) {
        const auto group = groups->getItemAs<clsAdminAccFunctionalGroup>(i);
        if (group && group->getID() == groupId)
            return true;
    }
    return false;
}
