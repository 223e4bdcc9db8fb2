#pragma once

#include "util/BoxEntries.h"

#include <QString>

#include <functional>
#include <memory>

class clsAdminAccUser;
class DirectorySettings;

// The account services that the login and the current-user checks call; each asks the company
// database's account interface anew.
namespace modAdminDBIAcc {

// With onlyAdministratorPassword false: more than one account, or an "Administrator" with a password.
bool isUserAccountsSetupDone(bool onlyAdministratorPassword = false);
bool isValidUsername(const QString& username);
// By the account's own password, or for an account linked to a directory by a bind there with the
// typed password. An empty password never opens an account.
bool isValidPassword(const QString& username, const QString& password);
// The directory the account is linked to accepts the typed password for its directory account.
bool verifyDirectoryPassword(const clsAdminAccUser& user, const QString& password);
// The directory settings that apply to the account: its own, else the server's.
DirectorySettings directorySettingsFor(const clsAdminAccUser& user);
// The directory confirms the account's directory user name with the settings that apply to it.
// A missing name or connection is told to the user; so is a failure, and a success when asked.
bool verifyExternalAccount(const clsAdminAccUser* user, bool reportSuccess);
// The account with its functional groups, or none.
std::shared_ptr<clsAdminAccUser> getUserAccount(const QString& username);
// The first account linked to the directory account that may log in through it.
std::shared_ptr<clsAdminAccUser> getUserForExternalAccount(const QString& externalName, bool withGroups);
bool doesLoggedInUserBelongToFunctionalGroup(const QString& groupName);
// A member of the built-in administrators group, whatever its name shows in this language.
bool isLoggedInUserAdministrator();
// Nobody logged in may do nothing.
bool canDesign();
bool canSetupDBSource();
// Each login name once, ascending, with the account's ID as data.
BoxEntries getAccUserEntries();
// Whether the text is the password of the built-in "Administrator" account (breaking a lock asks for it).
bool isAdministratorPasswordValid(const QString& password);
// Logs in the account linked to the user running this process when the directory that account
// uses proves that user (a Kerberos ticket); a matching local user name alone logs nobody in.
bool loginWithExternalAccount();
// How the directory proves who runs this process; tests put their own in place. Empty: the
// directory's GSSAPI bind.
using DirectoryProof = std::function<bool(const DirectorySettings& settings, QString* accountName)>;
void setDirectoryProof(DirectoryProof proof);
// Logs the user in when the name and password are valid: the account with its groups becomes the
// current user and the last user of this workstation. A failure is logged with the name and the
// workstation (never the password). After kFailuresBeforeLockOut failures in a row a name is
// locked out on this workstation for a while that doubles with each further failure; meanwhile
// no password is tried for it.
bool logIn(const QString& username, const QString& password);
constexpr int kFailuresBeforeLockOut = 3;
constexpr int kFirstLockOutSeconds = 30;
constexpr int kLongestLockOutSeconds = 15 * 60;
// Seconds the name stays locked out; 0 when it may log in.
int lockOutSecondsLeft(const QString& username);

} // namespace modAdminDBIAcc
