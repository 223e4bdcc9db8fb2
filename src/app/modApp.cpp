#include "app/modApp.h"

#include "platform/AppLogger.h"
#include "platform/EditionFeatures.h"
#include "platform/SystemInformation.h"

namespace modApp {
namespace {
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
void setApp(std::shared_ptr<clsApp> app) { appRef() = std::move(app); }

std::shared_ptr<EditionFeatures> getEditionFeatures()
{
    if (!featuresRef())
        featuresRef() = std::make_shared<EditionFeatures>();
    return featuresRef();
}

void releaseEditionFeatures() { featuresRef().reset(); }

std::shared_ptr<SystemInformation> getSystemInformation()
{
    static std::shared_ptr<SystemInformation> info = std::make_shared<SystemInformation>();
    return info;
}

} // namespace modApp

#include "admin/clsAdminAccUser.h"
#include "app/clsApp.h"
#include "app/clsAppDatabases.h"
#include "app/clsAppInfo.h"
#include "app/clsAppStartup.h"
#include "app/clsQuendelClientData.h"
#include "app/clsQuendelClientDB.h"
#include "app/modCLShare.h"
#include "app/modProductBuild.h"
#include "company/clsAdminDB.h"
#include "company/clsQuendelServerData.h"
#include "company/QuendelServerTransaction.h"
#include "workstation/clsWorkstation.h"

namespace modApp {

static std::function<void(EditionFeatures&)>& editionInitializer()
{
    static std::function<void(EditionFeatures&)> initializer;
    return initializer;
}

void setEditionInitializer(std::function<void(EditionFeatures&)> initializer)
{
    editionInitializer() = std::move(initializer);
}

void initializeEditionFeatures()
{
    if (editionInitializer())
        editionInitializer()(*getEditionFeatures());
    else
        getEditionFeatures()->initialize(modProductBuild::getBuildProductCode());
}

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

std::shared_ptr<clsQuendelServerUserPrefs> getUserPreferences()
{
    auto user = getCurrentUser();
    return user ? user->getPreferences() : nullptr;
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

std::shared_ptr<clsClipboard> getClipboard()
{
    auto app = getApp();
    return app && app->getClientData() ? app->getClientData()->getClipboard() : nullptr;
}

std::shared_ptr<clsQuendelServerConfiguration> getServerConfiguration()
{
    auto app = getApp();
    if (!app || !app->getServerData() || !app->getServerData()->isLoaded())
        return nullptr;
    return app->getServerData()->getServerConfiguration();
}

bool isCheckOutTracking()
{
    auto features = getEditionFeatures();
    return features && features->tracksCheckedOutItems();
}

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

void saveUserPreferences()
{
    auto user = getCurrentUser();
    if (!user)
        return;
    QuendelServerTransaction transaction;
    if (!transaction.BeginTransaction())
        return; // another workstation holds the row: save nothing, delete no lock
    // The account record is written with the accounts of the company database.
    transaction.EndTransaction();
    if (getEditionFeatures()->getEditOnlyMode() == 1)
        return;
    auto db = getAdminDB();
    if (user->getUserID() != 0 && db)
        db->deleteUserDataLocks(user->getUserID());
}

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
