#include "company/modFileCompany.h"

#include "app/clsApp.h"
#include "app/clsQuendelClientDBIApp.h"
#include "app/modApp.h"
#include "company/clsAdminDB.h"
#include "company/clsCompanyAddress.h"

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
    return app->loadServerAndClientData();
}

} // namespace modFileCompany
