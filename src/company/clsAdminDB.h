#pragma once

#include "company/clsAdminDBIRes.h"

#include <memory>

class clsCompanyAddress;

// The company database. Opening it is a stand-in until the company database is built: it
// records the address and reports itself open.
class clsAdminDB
{
public:
    clsAdminDB();
    void assignObject(const clsAdminDB& other);
    bool isOpen() const { return m_open; }
    bool open(const clsCompanyAddress& address);
    std::shared_ptr<clsAdminDBIRes> getDBIRes() const { return m_dbiRes; }
    // Deletes every data lock of the user; true when there is nothing to delete.
    bool deleteUserDataLocks(int userId);

private:
    bool m_open = false;
    std::shared_ptr<clsAdminDBIRes> m_dbiRes;
};
