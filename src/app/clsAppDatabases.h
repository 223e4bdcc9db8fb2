#pragma once

#include <functional>
#include <memory>

class clsApp;
class clsAdminDB;
class clsQuendelClientDB;
class clsTemplateDB;

// The program's databases: the local client database, the company database and the
// label-template database.
class clsAppDatabases
{
public:
    clsAppDatabases();
    ~clsAppDatabases();

    std::function<clsApp*()> eveGetActiveApp;
    clsApp* getActiveApp() const { return eveGetActiveApp ? eveGetActiveApp() : nullptr; }

    void assignObject(const clsAppDatabases* other);
    void setClientDB(const clsQuendelClientDB* db);
    std::shared_ptr<clsQuendelClientDB> getClientDB() const { return m_clientDB; }
    void setAdminDB(const clsAdminDB* db);
    std::shared_ptr<clsAdminDB> getAdminDB() const { return m_adminDB; }
    void setLabelsDB(const clsTemplateDB* db);
    std::shared_ptr<clsTemplateDB> getLabelsDB() const { return m_labelsDB; }

    // Opens the client database; the label-template database opens with its first use (its outcome is
    // ignored).
    bool loadProgramDBs();
    bool connectToQuendelServer();

private:
    bool connectToValidQuendelServer();

    std::shared_ptr<clsQuendelClientDB> m_clientDB;
    std::shared_ptr<clsAdminDB> m_adminDB;
    std::shared_ptr<clsTemplateDB> m_labelsDB;
};
