/*
 * Moves the program to another company database and signs a user in there, going back to the
 * previous database when a step reports failure. switchCompanyDatabase remembers the current
 * address and user, checks the new address and hands over to openCompanyDatabase. That saves the
 * address, loads the database, logs in and only then loads the program's data. The login tries a
 * ticket, then the automatic login, then the dialog. The saved company address and the current
 * user are shared state, so both have to be restored after a failed switch.
 */
#include "app/modCompanySwitch.h"
#include "admin/clsAdminDBIAcc.h"
#include "designer/modChildDesigner.h"
#include "app/modCommandLine.h"
#include "text/modMessages.h"

#include "admin/clsAdminAccUser.h"
#include "admin/modAdminDBIAcc.h"
#include "app/clsApp.h"
#include "app/clsAppStartup.h"
#include "base/modApp.h"
#include "base/modCLShare.h"
#include "base/modDialogs.h"
#include "company/clsAdminDB.h"
#include "company/clsCompanyAddress.h"
#include "company/modFileCompany.h"
#include "company/modMSGCompanyPending.h"
#include "data/kinds/modWDODBTypes.h"
#include "platform/AppLogger.h"
#include "tracking/clsAdminDBIRes.h"
#include "tracking/clsAdminResCardSource.h"
#include "tracking/clsAdminResLocation.h"
#include "tracking/modPendingActions.h"
#include "util/clsArrayList.h"
#include "admin/clsAdminAccRoles.h"

#include <QDateTime>

namespace modCompanySwitch {

using namespace modFileCompany;

namespace {
const QString kAdministrator = QStringLiteral("Administrator");
} // namespace

namespace {
// Actions a previous run left between its two databases are brought to an end before the desk is
// used again, and the user is told which.
void reportResolvedActions()
{
    // The text is already put together from a translated heading and the action lines, so
    // showMessage is told not to translate it again.
    const QStringList resolved = modPendingActions::resolvePendingActions();
    if (resolved.isEmpty())
        return;
    modCLShare::showMessage(modCLShare::translate(QStringLiteral("The program ended during an action last time:"))
                                + QStringLiteral("\n\n") + resolved.join(QLatin1Char('\n')),
                            modCLShare::vbOKOnly | modCLShare::vbInformation, QString(), false);
}
// A server database built by its script holds no location and no group, where a new company file
// starts with both: the first administrator to open it gets the same location, and the sample
// group when asked for it.
void startEmptyServerDatabase()
{
    const auto address = getCompanyAddress();
    const auto res = modApp::getDBIRes();
    const auto user = modApp::getCurrentUser();
    if (!address || !address->IsServerBased() || !res || !user || !user->getRoles().getAllowCompanySetup())
        return;
    // Both lists must be readable and empty. One existing location or group is enough to leave the
    // database alone, as somebody has then begun to fill it.
    const auto locations = res->getAllLocations();
    const auto groups = res->getAllCardSources(false);
    if (!locations || !groups || locations->getNumberOfItems() > 0 || groups->getNumberOfItems() > 0)
        return;
    clsAdminResLocation location;
    location.setName(QStringLiteral("Main Lobby"));
    // The location is stored before the question is asked. Next time the check above finds it and
    // returns, so a user who answers No is not asked again.
    if (!res->addLocation(&location))
        return;
    modCLShare::writeLogLine(QStringLiteral("The location \"Main Lobby\" was added to the empty company database."), llInfo);
    if (modCLShare::showMessage(QStringLiteral("This company database has no groups yet. Do you want to add the sample "
                                               "group (the attendees of the sample database)?"),
                                modCLShare::vbYesNo | modCLShare::vbQuestion, QString(), true)
        == modCLShare::vbYes)
        clsAdminResCardSource::newSampleCardSource()->AddToServer();
}
} // namespace

// Each way of signing in that fails falls through to the next one, and true is returned only with
// a user signed in or a login helper reporting success.
bool loginToCompany()
{
    // A child designer signs in with the ticket its parent handed over, once.
    if (!modCommandLine::ticketFile().isEmpty()) {
        const auto ticket = modChildDesigner::takeTicketFile(modCommandLine::ticketFile());
        // Emptied before the ticket is checked, so that a refused ticket is not tried again at the
        // next login.
        modCommandLine::ticketFile().clear();
        const auto dbi = modApp::getDBIAcc();
        const QString name = ticket ? modChildDesigner::ticketUserName(*ticket) : QString();
        // A holder is found only when the ticket gave a name, so the test below reads *ticket only
        // if there is one.
        const auto holder = dbi && !name.isEmpty() ? dbi->getUserFromName(name, false) : nullptr;
        if (holder
            && modChildDesigner::checkTicket(*ticket, holder->getTicketKey(), QDateTime::currentSecsSinceEpoch())) {
            if (const auto user = modAdminDBIAcc::getUserAccount(name)) {
                modApp::setCurrentUser(user);
                return true;
            }
        }
    }
    const auto startup = modApp::getAppStartup();
    // Automatic login tries the name and password of the start-up object first. The external
    // account is tried when that fails, including when the password fits but the account cannot be
    // loaded, and not at all without automatic login.
    if (startup && startup->getAutoLogin()) {
        if (modAdminDBIAcc::isValidPassword(startup->getUsername(), startup->getPassword())) {
            if (const auto user = modAdminDBIAcc::getUserAccount(startup->getUsername())) {
                modApp::setCurrentUser(user);
                return true;
            }
        }
        if (modAdminDBIAcc::loginWithExternalAccount())
            return true;
    }
    const auto current = modApp::getCurrentUser();
    if (!modAdminDBIAcc::isUserAccountsSetupDone()) {
        // Accounts are always set up once the start checks have passed (the Administrator has a
        // password): nobody is logged in without one.
        return false;
    }
    // Somebody already signed in under an own account is told why the login dialog appears again
    // for this database.
    if (current && current->getUserID() > 0 && current->getUsername() != kAdministrator && current->hasPassword())
        modMessages::showMsgAuthenticationRequired(shownLocation(*getCompanyAddress()));
    return modDialogs::showLoginDialog(true, false);
}

// The address is saved first because loadDB is not given one, and the later steps read it back
// through getCompanyAddress. A failure here leaves the new address saved; switchCompanyDatabase
// puts the old one back.
bool openCompanyDatabase(const clsCompanyAddress& address, QString& errorText)
{
    saveCompanyAddress(address);
    const auto db = modApp::getAdminDB();
    if (!db)
        return false;
    bool synchronizeFailed = false;
    if (!db->loadDB(false, synchronizeFailed)) {
        // errorText is filled only for a failed synchronization and stays as it was for other
        // failures. The caller displays it, so it goes through maskPassword first.
        if (synchronizeFailed)
            errorText = AdoConnection::maskPassword(db->readLoadErrorMessage());
        return false;
    }
    if (!loginToCompany())
        return false;
    modCLShare::writeLogLine(QStringLiteral("Company database opened: ") + shownLocation(*getCompanyAddress()), llInfo);
    // Runs after the login because it needs the user's roles, and before the data is loaded, so
    // that a new location or group is already stored by then.
    startEmptyServerDatabase();
    if (const auto app = modApp::getApp())
        app->loadServerAndClientData();
    reportResolvedActions();
    return true;
}

bool switchCompanyDatabase(const clsCompanyAddress& address, bool offerConfigure, bool& configureRequested,
                           bool checkSetupRole)
{
    try {
        // A copy is needed because openCompanyDatabase saves the new address before it is known to
        // work.
        const auto previous = std::make_shared<clsCompanyAddress>();
        previous->assignObject(getCompanyAddress().get());
        const auto current = modApp::getCurrentUser();
        const QString previousUser = current && current->getUserID() > 0 ? current->getUsername() : QString();
        const auto db = modApp::getAdminDB();
        const bool wasLoaded = db && db->isLoaded();
        // The same address is a success only while its database is loaded; otherwise it is opened
        // again.
        if (wasLoaded && address.isSameAs(previous.get()))
            return true;

        if (isDefaultCompanyFile(address))
            rectifySampleCompaniesPath();
        QString errorText;
        bool opened = false;
        // An optional without a value counts as not valid, so the address is not opened.
        if (isCompanyDatabaseValid(address).value_or(false)) {
            opened = openCompanyDatabase(address, errorText);
            // The role can be judged only after the login, as it belongs to the user of the new
            // database. Refusal clears opened, and the database just opened is given up through
            // the same path as a failed one.
            if (opened && checkSetupRole) {
                const auto user = modApp::getCurrentUser();
                if (!user || !user->getRoles().getAllowCompanySetup()) {
                    errorText = modMSGCompanyPending::captionCompanySetupRightsRequired();
                    opened = false;
                }
            }
        }
        if (opened) {
            if (address.getDatabaseType() == cdtCompanyFile && !isDefaultCompanyFile(address))
                modMessages::showMsgInvalidServerConfiguration(address.getLocation());
            return true;
        }

        configureRequested = showCompanyConnectionFailure(address, errorText, offerConfigure) && offerConfigure;
        // The old address has to be back before loadDB runs. The user is then fetched anew by name
        // from the reopened database, or cleared if nobody was signed in.
        saveCompanyAddress(*previous);
        if (db && wasLoaded) {
            bool failed = false;
            db->loadDB(false, failed);
            modApp::setCurrentUser(previousUser.isEmpty() ? nullptr : modAdminDBIAcc::getUserAccount(previousUser));
        } else if (db) {
            // Nothing was loaded before, so whatever the attempt left open is closed.
            db->unloadDB();
        }
        return false;
    } catch (const std::exception& e) {
        modCLShare::writeLogLine(QStringLiteral("modFileCompany.switchCompanyDatabase: ") + QString::fromUtf8(e.what()), llError);
        return false;
    }
}

} // namespace modCompanySwitch
