/*
 * Checks names and passwords, finds accounts and decides who becomes the current user. A typed
 * login goes from the lock-out test to the name, then the password, and only then loads the
 * account with its groups; an automatic login starts from the process's user name and needs proof
 * from the directory. Both end in modApp::setCurrentUser, whose user the group and role questions
 * then read. Failed typed logins are counted in a table shared by logIn, recordFailedLogin and
 * lockOutSecondsLeft. A missing account interface gives a refusal or an empty answer.
 */
#include "admin/modAdminDBIAcc.h"

#include "admin/clsAdminAccFunctionalGroup.h"
#include "admin/clsAdminAccUser.h"
#include "admin/modAdminAccRoles.h"
#include "base/clsQuendelClientDBIApp.h"
#include "base/modApp.h"
#include "admin/clsAdminDBIAcc.h"
#include "company/clsQuendelServerConfiguration.h"
#include "base/modCLShare.h"
#include "platform/AppLogger.h"
#include "platform/Clock.h"
#include "platform/DirectoryClient.h"
#include "platform/SystemInformation.h"
#include "text/modMessages.h"
#include "util/clsArrayList.h"

#include <QHash>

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
    if (!dbi || username.isEmpty() || password.isEmpty())
        return false;
    // The account's own password is tried first; the directory is asked only when that fails.
    if (dbi->verifyUserPassword(username, password))
        return true;
    const auto user = dbi->getUserFromName(username, false);
    return user && verifyDirectoryPassword(*user, password);
}

DirectorySettings directorySettingsFor(const clsAdminAccUser& user)
{
    // The choice is all or nothing: an account that overrides the defaults uses its own settings
    // even when they are incomplete.
    if (user.getOverrideDefaultLdapSettings())
        return user.getLDAPSettings();
    const auto server = modApp::getServerConfiguration();
    return server ? server->getUserAccountLdapSettings() : DirectorySettings();
}

bool verifyDirectoryPassword(const clsAdminAccUser& user, const QString& password)
{
    // An account set to password verification never reaches the directory. The empty password is
    // stopped here because many directory servers accept a bind with a name and no password as an
    // anonymous one, which would look like a success.
    if (user.getVerificationMethod() == vmPassword || user.getExternalAccountName().isEmpty() || password.isEmpty())
        return false;
    DirectoryClient client(directorySettingsFor(user));
    return client.authenticate(user.getExternalAccountName(), password) == DirectoryClient::Ok;
}

bool verifyExternalAccount(const clsAdminAccUser* user, bool reportSuccess)
{
    if (!user)
        return false;
    // An account that verifies by its own password gets the same message as one without a
    // directory name.
    if (user->getExternalAccountName().isEmpty() || user->getVerificationMethod() == vmPassword) {
        modMessages::showMsgActiveDirectoryUserNameMissing();
        return false;
    }
    // The account's own settings are not completed from the server's.
    const DirectorySettings settings = directorySettingsFor(*user);
    if (!settings.isConfigured()) {
        modMessages::showMsgActiveDirectoryNotConfigured();
        return false;
    }
    DirectoryClient client(settings);
    // Only looks the name up; no password of the account is involved.
    const bool found = client.findAccount(user->getExternalAccountName()) == DirectoryClient::Ok;
    if (!found)
        modMessages::showMsgDirectoryAccountNotVerified(user->getExternalAccountName());
    else if (reportSuccess)
        modMessages::showMsgDirectoryAccountVerified(user->getExternalAccountName());
    return found;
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
    // These lists count from 1, so the last item is at getNumberOfItems() itself.
    for (int i = 1; i <= users->getNumberOfItems(); ++i) {
        auto user = users->getItemAs<clsAdminAccUser>(i);
        // A link alone is not enough: accounts that verify by their own password are passed over,
        // and the search goes on to the next one.
        if (!user || user->getVerificationMethod() == vmPassword)
            continue;
        if (withGroups) {
            // The groups take another query, so they are loaded only on request. A user who is to
            // become the current user needs them, since the group checks below read them from that
            // object.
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
        // Group names match regardless of case, but otherwise in full.
        if (group && group->getName().compare(groupName, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool isLoggedInUserAdministrator()
{
    // The built-in flag, not the shown name: a custom group can never pass for the administrators.
    const auto user = modApp::getCurrentUser();
    if (!user)
        return false;
    const clsArrayList& groups = user->getFunctionalGroupList();
    for (int i = 1; i <= groups.getNumberOfItems(); ++i) {
        const auto group = groups.getItemAs<clsAdminAccFunctionalGroup>(i);
        if (group && group->getIsBuiltIn())
            return true;
    }
    return false;
}

bool canDesign() { return modAdminAccRoles::loggedInUserAllows(&clsAdminAccRoles::getAllowDesign); }

bool canSetupDBSource() { return modAdminAccRoles::loggedInUserAllows(&clsAdminAccRoles::getAllowSetupDBSource); }

BoxEntries getAccUserEntries()
{
    BoxEntries entries;
    auto dbi = modApp::getDBIAcc();
    const auto users = dbi ? dbi->getUsers() : nullptr;
    if (!users)
        return entries;
    QStringList seen;
    for (int i = 1; i <= users->getNumberOfItems(); ++i) {
        const auto user = users->getItemAs<clsAdminAccUser>(i);
        // The comparison is exact, so names that differ only in case are both kept; of equal names
        // the first one supplies the ID.
        if (!user || seen.contains(user->getUserName()))
            continue;
        seen << user->getUserName();
        entries.entries.append({user->getUserName(), user->getUserID()});
    }
    return entries;
}

bool isAdministratorPasswordValid(const QString& password)
{
    // An empty entry breaks nothing, even where the account was left without a password.
    if (password.isEmpty())
        return false;
    const auto dbi = modApp::getDBIAcc();
    const auto administrator = dbi ? dbi->getUserFromName(QStringLiteral("Administrator"), false) : nullptr;
    // Only the account's own password counts here; the directory is not asked.
    return administrator && administrator->verifyPassword(password);
}

namespace {
DirectoryProof& proofRef()
{
    static DirectoryProof proof;
    return proof;
}

// An invalid lockedUntil means the name has not yet failed often enough to be locked.
struct FailedLogins {
    int count = 0;
    QDateTime lockedUntil;
};

QHash<QString, FailedLogins>& failedLogins()
{
    static QHash<QString, FailedLogins> failures;
    return failures;
}

// " Anna " and "anna" share one entry, so a change of case or outer spaces does not start a new
// count.
QString failureKey(const QString& username) { return username.trimmed().toCaseFolded(); }

// A typed name goes into the log on one line of its own making.
QString shownName(QString username)
{
    for (QChar& c : username)
        if (c.category() == QChar::Other_Control)
            c = u'?';
    return username;
}

void recordFailedLogin(const QString& username, const QString& why)
{
    // The first failure creates the entry with a count of 0, which the next step raises to 1.
    FailedLogins& f = failedLogins()[failureKey(username)];
    ++f.count;
    if (f.count >= kFailuresBeforeLockOut) {
        // The third failure in a row locks for 30 seconds, the fourth for 60, the fifth for 120,
        // and the eighth would give 960 but is held to 900. The limit of 10 doublings keeps the
        // shift within an int however high the count climbs.
        const int doublings = qMin(f.count - kFailuresBeforeLockOut, 10);
        const int seconds = qMin(kFirstLockOutSeconds << doublings, kLongestLockOutSeconds);
        f.lockedUntil = Clock::currentDateTimeUtc().addSecs(seconds);
    }
    modCLShare::writeLogLine(QStringLiteral("Failed login for user name \"%1\" on workstation \"%2\": %3 (%4 in a row)")
                                 .arg(shownName(username), SystemInformation().getComputerName(), why)
                                 .arg(f.count),
                             llWarning);
}
} // namespace

void setDirectoryProof(DirectoryProof proof) { proofRef() = std::move(proof); }

bool loginWithExternalAccount()
{
    // The local user name only finds the candidate account; the directory that account uses must
    // prove that its directory user runs this process.
    const auto user = getUserForExternalAccount(DirectoryClient::getLoggedOnAccountName(), true);
    if (!user)
        return false;
    // The settings come from the candidate account, so the proof is asked of the directory that
    // this account depends on.
    const DirectorySettings settings = directorySettingsFor(*user);
    if (!settings.isConfigured())
        return false;
    QString proven;
    bool proved = false;
    // An installed proof replaces the directory bind entirely, and its failure writes no log line
    // here.
    if (proofRef()) {
        proved = proofRef()(settings, &proven);
    } else {
        DirectoryClient client(settings);
        proved = client.proveCurrentUser(&proven) == DirectoryClient::Ok;
        if (!proved)
            modCLShare::writeLogLine(QStringLiteral("Automatic login not made: the directory did not prove the user (")
                                         + client.lastError() + u')',
                                     llInfo);
    }
    // Being proven is not enough: the proven name must also be the one this account is linked to,
    // or the proof belongs to someone else. Failures on this path do not count towards a lock-out.
    if (!proved || proven.compare(user->getExternalAccountName(), Qt::CaseInsensitive) != 0)
        return false;
    modApp::setCurrentUser(user);
    return true;
}

int lockOutSecondsLeft(const QString& username)
{
    // The lookup does not create an entry, so asking about a name leaves the table unchanged.
    const auto found = failedLogins().constFind(failureKey(username));
    if (found == failedLogins().constEnd() || !found->lockedUntil.isValid())
        return 0;
    const qint64 left = Clock::currentDateTimeUtc().secsTo(found->lockedUntil);
    // An expired lock lets the name try again but keeps its count: after the 30 seconds for a
    // third failure, a fourth one locks for 60.
    return left > 0 ? int(left) : 0;
}

bool logIn(const QString& username, const QString& password)
{
    // Tested before the password is looked at, so even the right one is refused during a lock.
    // Such a refusal is not recorded as a failure and does not lengthen the lock.
    if (const int left = lockOutSecondsLeft(username); left > 0) {
        modCLShare::writeLogLine(QStringLiteral("Login refused for user name \"%1\" on workstation \"%2\": locked out "
                                                "for %3 more seconds after failed logins")
                                     .arg(shownName(username), SystemInformation().getComputerName())
                                     .arg(left),
                                 llWarning);
        return false;
    }
    // Unknown names are counted and locked like real ones.
    if (!isValidUsername(username)) {
        recordFailedLogin(username, QStringLiteral("no such user"));
        return false;
    }
    if (!isValidPassword(username, password)) {
        recordFailedLogin(username, QStringLiteral("wrong password"));
        return false;
    }
    // Loaded again because the password check does not hand its account back; this copy carries
    // the groups. If the account cannot be loaded, the login fails without adding to the count.
    const auto user = getUserAccount(username);
    if (!user)
        return false;
    // A completed login is the only thing that clears the count.
    failedLogins().remove(failureKey(username));
    modApp::setCurrentUser(user);
    // Remembering the last user is optional: without the client settings the login still succeeds.
    if (auto settings = modApp::getClientDBIApp())
        settings->writeLastUserID(user->getUserID());
    return true;
}

} // namespace modAdminDBIAcc
