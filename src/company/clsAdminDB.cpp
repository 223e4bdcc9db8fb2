#include "company/clsAdminDB.h"

#include "company/clsCompanyAddress.h"
#include "tracking/clsAdminResLocation.h"

std::shared_ptr<clsAdminResLocation> clsAdminDBIRes::getLocationFromID(int) const { return nullptr; }
QList<std::shared_ptr<clsAdminResLocation>> clsAdminDBIRes::getAllLocations() const { return {}; }

clsAdminDB::clsAdminDB()
    : m_dbiRes(std::make_shared<clsAdminDBIRes>())
{
}

void clsAdminDB::assignObject(const clsAdminDB& other) { m_open = other.m_open; }

bool clsAdminDB::open(const clsCompanyAddress&)
{
    m_open = true;
    return true;
}

bool clsAdminDB::deleteUserDataLocks(int) { return true; }

clsQuendelServerData::clsQuendelServerData()
    : m_configuration(std::make_shared<clsQuendelServerConfiguration>())
{
}

bool clsQuendelServerData::loadServerData()
{
    m_loaded = true;
    return true;
}

bool QuendelServerTransaction::BeginTransaction() { return true; }
bool QuendelServerTransaction::EndTransaction() { return true; }
