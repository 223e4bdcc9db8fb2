#pragma once

#include <QList>
#include <QString>

#include <memory>

class clsAdminResLocation;
class clsCompanyAddress;
class clsQuendelServerConfiguration;

// The resource interface of the company database; until the company database exists it
// answers no rows.
class clsAdminDBIRes
{
public:
    std::shared_ptr<clsAdminResLocation> getLocationFromID(int locationId) const;
    QList<std::shared_ptr<clsAdminResLocation>> getAllLocations() const;
};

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

// The server-wide data read from the company database.
class clsQuendelServerData
{
public:
    clsQuendelServerData();
    bool loadServerData();
    std::shared_ptr<clsQuendelServerConfiguration> getServerConfiguration() const { return m_configuration; }
    bool isLoaded() const { return m_loaded; }

private:
    std::shared_ptr<clsQuendelServerConfiguration> m_configuration;
    bool m_loaded = false;
};

class clsQuendelServerConfiguration
{
};

// A transaction on one row of the company database under its data lock.
class QuendelServerTransaction
{
public:
    bool BeginTransaction();
    bool EndTransaction();
};
