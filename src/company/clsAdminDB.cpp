#include "company/clsAdminDB.h"

#include "company/clsCompanyAddress.h"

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
