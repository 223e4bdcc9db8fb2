#include "company/modFileCompany.h"

#include "app/clsApp.h"
#include "app/clsQuendelClientDBIApp.h"
#include "app/modApp.h"
#include "app/modCLShare.h"
#include "company/clsAdminDB.h"
#include "company/clsCompanyAddress.h"
#include "platform/AppLogger.h"

namespace modFileCompany {

std::shared_ptr<clsCompanyAddress> getCompanyAddress()
{
    auto settings = modApp::getClientDBIApp();
    return settings ? settings->readCompanyAddress() : std::make_shared<clsCompanyAddress>();
}

void saveCompanyAddress(const clsCompanyAddress& address)
{
    if (auto settings = modApp::getClientDBIApp())
        settings->writeCompanyAddress(&address);
}

bool rectifySampleCompaniesPath() { return true; }

bool openCompanyDatabase(const clsCompanyAddress& address, bool mayChangeConnection, bool& changeRequested)
{
    Q_UNUSED(mayChangeConnection);
    changeRequested = false;
    auto app = modApp::getApp();
    auto db = modApp::getAdminDB();
    if (!app || !db || !db->open(address))
        return false;
    // The company database is not built yet, so its data cannot load; the start-up goes on without it.
    if (!app->loadServerAndClientData())
        modCLShare::writeLogLine(QStringLiteral("modFileCompany.openCompanyDatabase: the company data is not loaded, "
                                                "the company database is not built yet"),
                                 llInfo);
    return true;
}

} // namespace modFileCompany
