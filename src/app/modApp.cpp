/*
 * Gives the rest of the program one place to reach the running application and what hangs from it.
 * The application and the edition features are held in function-level statics; the getters walk
 * from the application through its info, databases, client data or server data, and answer null,
 * 0, false, empty or a default when a link of that chain is absent. setApp also tells the data
 * layer whether an application exists. closeApplication depends on its order: saving comes first,
 * as it needs the application that is dropped afterwards.
 */
#include "base/modApp.h"

#include "platform/AppLogger.h"
#include "platform/EditionFeatures.h"
#include "platform/SystemInformation.h"

namespace modApp {
namespace {
// The static is created at first use, so it does not depend on the initialization order of other
// source files. The reference lets setApp exchange the pointer in place.
std::shared_ptr<clsApp>& appRef()
{
    static std::shared_ptr<clsApp> app;
    return app;
}
std::shared_ptr<EditionFeatures>& featuresRef()
{
    static std::shared_ptr<EditionFeatures> features;
    return features;
}
}

std::shared_ptr<clsApp> getApp() { return appRef(); }

// Never returns null. After releaseEditionFeatures the next call creates a new object, on which
// initializeEditionFeatures has not yet run.
std::shared_ptr<EditionFeatures> getEditionFeatures()
{
    if (!featuresRef())
        featuresRef() = std::make_shared<EditionFeatures>();
    return featuresRef();
}

// Drops only the reference held here; a caller that still holds the pointer keeps the old object
// alive.
void releaseEditionFeatures() { featuresRef().reset(); }

// One object serves the whole process and, unlike the edition features, is not released when the
// application closes.
std::shared_ptr<SystemInformation> getSystemInformation()
{
    static std::shared_ptr<SystemInformation> info = std::make_shared<SystemInformation>();
    return info;
}

} // namespace modApp

#include "admin/clsAdminAccUser.h"
#include "admin/clsAdminDBIAcc.h"
#include "tracking/clsAdminDBILog.h"
#include "tracking/clsAdminDBIRes.h"
#include "app/clsApp.h"
#include "app/clsAppDatabases.h"
#include "app/clsAppInfo.h"
#include "app/clsAppStartup.h"
#include "app/clsQuendelClientData.h"
#include "app/clsQuendelClientDB.h"
#include "base/modCLShare.h"
#include "base/modProductBuild.h"
#include "company/QuendelServerTransaction.h"
#include "company/clsAdminDB.h"
#include "company/clsQuendelServerData.h"
#include "company/modAdminDataLock.h"
#include "company/clsCompanyAddress.h"
#include "company/clsQuendelServerConfiguration.h"
#include "company/modFileCompany.h"
#include "data/core/infWDOContext.h"
#include "tracking/clsAdminResLocation.h"
#include "data/kinds/modWDODBTypes.h"
#include "document/clsSecurityPolicy.h"
#include "admin/clsQuendelServerUserPrefs.h"
#include "workstation/clsWorkstation.h"

namespace modApp {

namespace {
// What the data layer reads of the application that is set: its location, user and client database.
class AppDataContext : public infWDOContext
{
public:
    // The methods of this class hide the namespace functions of the same name, so an unqualified
    // call to getCurrentLocationName would call itself. The name is therefore taken from the
    // location object.
    QString getCurrentLocationName() const override
    {
        const auto location = getCurrentLocation();
        return location ? location->getLocationName() : QString();
    }
    QString getCurrentUserName() const override
    {
        const auto user = getCurrentUser();
        return user ? user->getUserName() : QString();
    }
    QString getCurrentUserFullName() const override
    {
        const auto user = getCurrentUser();
        return user ? user->getFullName() : QString();
    }
    std::shared_ptr<infWDOWorkstationStore> getWorkstationStore() const override { return getClientDB(); }
};
} // namespace

// The context stores no pointer to the application but asks the getters at each call, so it
// follows a later change of user, location or database. Passing null withdraws both the
// application and the context.
void setApp(std::shared_ptr<clsApp> app)
{
    appRef() = std::move(app);
    modWDOContext::setContext(appRef() ? std::make_shared<AppDataContext>() : nullptr);
}

static std::function<void(EditionFeatures&)>& editionInitializer()
{
    static std::function<void(EditionFeatures&)> initializer;
    return initializer;
}

// Takes effect at the next initializeEditionFeatures, so it has to be set before that call. An
// empty function brings back the default initialization.
void setEditionInitializer(std::function<void(EditionFeatures&)> initializer)
{
    editionInitializer() = std::move(initializer);
}

// A set initializer replaces the default initialization by product code; the two are not combined.
void initializeEditionFeatures()
{
    if (editionInitializer())
        editionInitializer()(*getEditionFeatures());
    else
        getEditionFeatures()->initialize(modProductBuild::getBuildProductCode());
}

// Without an application or its info the call is silently dropped, so setApp has to come first.
void setCurrentUser(const std::shared_ptr<clsAdminAccUser>& user)
{
    if (auto app = getApp(); app && app->getAppInfo())
        app->getAppInfo()->setAdminAccUser(user.get());
}

std::shared_ptr<clsAdminAccUser> getCurrentUser()
{
    auto app = getApp();
    return app && app->getAppInfo() ? app->getAppInfo()->getAdminAccUser() : nullptr;
}

// 0 stands for no user. The preference functions below treat IDs of 0 or less the same way.
int getCurrentUserID()
{
    const auto user = getCurrentUser();
    return user ? user->getUserID() : 0;
}

std::shared_ptr<clsAppStartup> getAppStartup()
{
    auto app = getApp();
    return app && app->getAppInfo() ? app->getAppInfo()->getAppStartup() : nullptr;
}

std::shared_ptr<clsAdminDB> getAdminDB()
{
    auto app = getApp();
    return app && app->getAppDatabases() ? app->getAppDatabases()->getAdminDB() : nullptr;
}

// The database hands out its parts under a common type. The checked cast turns a missing part, or
// one of another type, into null, so callers need a single test.
std::shared_ptr<clsAdminDBIAcc> getDBIAcc()
{
    auto db = getAdminDB();
    return db ? std::dynamic_pointer_cast<clsAdminDBIAcc>(db->getPart(clsAdminDB::Part::Accounts)) : nullptr;
}

std::shared_ptr<clsAdminDBILog> getDBILog()
{
    auto db = getAdminDB();
    return db ? std::dynamic_pointer_cast<clsAdminDBILog>(db->getPart(clsAdminDB::Part::Logs)) : nullptr;
}

std::shared_ptr<clsAdminDBIPrd> getDBIPrd()
{
    auto db = getAdminDB();
    return db ? db->getDBIPrd() : nullptr;
}

std::shared_ptr<clsAdminDBIRes> getDBIRes()
{
    auto db = getAdminDB();
    return db ? std::dynamic_pointer_cast<clsAdminDBIRes>(db->getPart(clsAdminDB::Part::Resources)) : nullptr;
}

QString getGroupTablesConnectionString() { return modFileCompany::getGroupTablesConnectionString(); }

std::shared_ptr<clsQuendelClientDB> getClientDB()
{
    auto app = getApp();
    return app && app->getAppDatabases() ? app->getAppDatabases()->getClientDB() : nullptr;
}

std::shared_ptr<clsQuendelClientDBIApp> getClientDBIApp()
{
    auto db = getClientDB();
    return db ? db->getDBIApp() : nullptr;
}

std::shared_ptr<clsTemplateDB> getLabelsDB()
{
    auto app = getApp();
    return app && app->getAppDatabases() ? app->getAppDatabases()->getLabelsDB() : nullptr;
}

std::shared_ptr<clsWorkstation> getWorkstationOptions()
{
    auto app = getApp();
    return app && app->getClientData() ? app->getClientData()->getWorkstationOptions() : nullptr;
}

std::shared_ptr<clsImageAttributes> getDefaultImageAttributes()
{
    const auto workstation = getWorkstationOptions();
    // Shares the workstation's ownership: the attributes live as long as the options do.
    return workstation ? std::shared_ptr<clsImageAttributes>(workstation, &workstation->getDefaultImageAttributes())
                       : nullptr;
}

std::shared_ptr<clsCardSourceList> getCardSources()
{
    auto app = getApp();
    return app && app->getClientData() ? app->getClientData()->getCardSources() : nullptr;
}

std::shared_ptr<clsAdminResLocation> getCurrentLocation()
{
    auto app = getApp();
    return app && app->getClientData() ? app->getClientData()->getLocation() : nullptr;
}

QString getCurrentUserName()
{
    const auto user = getCurrentUser();
    return user ? user->getUserName() : QString();
}

QString getCurrentUserFullName()
{
    const auto user = getCurrentUser();
    return user ? user->getFullName() : QString();
}

QString getCurrentLocationName()
{
    const auto location = getCurrentLocation();
    return location ? location->getLocationName() : QString();
}

// An empty optional means there are no workstation options at all, while an empty string is a
// folder setting that is blank.
std::optional<QString> getWorkingDirectory()
{
    const auto workstation = getWorkstationOptions();
    return workstation ? std::optional<QString>(workstation->getWorkingDirectory()) : std::nullopt;
}

void setWorkingDirectory(const QString& folder)
{
    if (const auto workstation = getWorkstationOptions())
        workstation->setWorkingDirectory(folder);
}

std::shared_ptr<clsClipboard> getClipboard()
{
    auto app = getApp();
    return app && app->getClientData() ? app->getClientData()->getClipboard() : nullptr;
}

std::shared_ptr<clsQuendelServerConfiguration> getServerConfiguration()
{
    auto app = getApp();
    return app && app->getServerData() ? app->getServerData()->getServerConfiguration() : nullptr;
}

bool queueEmail(const SmtpMail& message)
{
    auto app = getApp();
    return app && app->getClientData() && app->getClientData()->queueEmail(message);
}

std::shared_ptr<clsSecurityPolicy> getSecurityPolicy()
{
    const auto configuration = getServerConfiguration();
    return configuration ? configuration->getSecurityPolicy() : nullptr;
}

bool isChildInstance()
{
    const auto startup = getAppStartup();
    return startup && startup->getIsChild();
}

// Without a company address the type falls back to the company file.
int getCompanyDatabaseType()
{
    const auto company = modFileCompany::getCompanyAddress();
    return company ? company->getDBType() : cdtCompanyFile;
}

// When the application or its server data is absent, modified is not touched, so the caller should
// set it before the call.
bool refreshServerConfiguration(bool& modified)
{
    auto app = getApp();
    return app && app->getServerData() && app->getServerData()->refreshServerConfiguration(modified);
}

// The pointer leads into the account object and owns nothing: it is valid only while that account
// lives, and is best fetched again rather than kept across a change of user.
clsQuendelServerUserPrefs* getUserPreferences()
{
    auto user = getCurrentUser();
    return user && user->getUserID() > 0 ? &user->getPreferences() : nullptr;
}

bool isCheckOutTracking()
{
    auto features = getEditionFeatures();
    return features && features->tracksCheckedOutItems();
}

// The startup information decides when it exists; otherwise the product counts as its own parent.
// With startup present its value is returned unchecked, even if it is 0.
int getParentProduct()
{
    if (auto startup = getAppStartup())
        return startup->getParentProduct();
    return getEditionFeatures()->getProductCode();
}

void saveClientData()
{
    auto app = getApp();
    if (app && app->getClientData())
        app->getClientData()->saveClientData();
}

// Runs in a fixed order: copy the preferences, begin, put the copy back, update, end. Without the
// copy, the values re-read at the beginning would be written back and this run's changes lost.
// Nothing is saved without a user or for an ID of 0 or less.
void saveUserPreferences()
{
    auto user = getCurrentUser();
    if (!user || user->getUserID() <= 0)
        return;
    // Beginning re-reads the account from the database: the preferences of this run are put back.
    const clsQuendelServerUserPrefs preferences = user->getPreferences();
    QuendelServerTransaction transaction;
    // Handed to BeginTransaction and then on to UpdateOnServer, so the same variable has to serve
    // both calls.
    bool missing = false;
    if (!transaction.BeginTransaction(user.get(), false, missing))
        return; // the account is edited elsewhere: save nothing, keep every lock
    user->setPreferences(&preferences);
    transaction.UpdateOnServer(missing);
    transaction.EndTransaction();
    // In edit-only mode 1 the user's data locks stay in place after the save; otherwise they are
    // deleted, but only once the transaction has ended.
    if (getEditionFeatures()->getEditOnlyMode() == 1)
        return;
    modAdminDataLock::deleteUserDataLocks();
}

// The client data and the preferences are reached through the application, and saving the
// preferences also asks the edition features for their mode. Both must therefore still be set
// while saving: after setApp(nullptr) the save functions would find nothing and return quietly.
// With save false, changes from this run are dropped.
void closeApplication(bool save)
{
    if (save) {
        saveClientData();
        saveUserPreferences();
    }
    setApp(nullptr);
    releaseEditionFeatures();
    modCLShare::writeLogLine(QStringLiteral("Application closing...\r\n\r\n"), llInfo);
}

} // namespace modApp
