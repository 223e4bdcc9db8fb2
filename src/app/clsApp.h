#pragma once

#include <memory>

class clsAppInfo;
class clsAppDatabases;
class clsQuendelServerData;
class clsQuendelClientData;

// The one application object of the run: it owns the application information, the program's
// databases, the server data and the client data. Children reach it by request, never by pointer.
class clsApp
{
public:
    clsApp();
    ~clsApp();
    clsApp(const clsApp&) = delete;
    clsApp& operator=(const clsApp&) = delete;

    void assignObject(const clsApp* other);
    void setAppInfo(const clsAppInfo* info);
    std::shared_ptr<clsAppInfo> getAppInfo() const { return m_appInfo; }
    void setAppDatabases(const clsAppDatabases* databases);
    std::shared_ptr<clsAppDatabases> getAppDatabases() const { return m_databases; }
    void setServerData(const clsQuendelServerData* data);
    std::shared_ptr<clsQuendelServerData> getServerData() const { return m_serverData; }
    void setClientData(const clsQuendelClientData* data);
    std::shared_ptr<clsQuendelClientData> getClientData() const { return m_clientData; }

    bool loadServerAndClientData();

private:
    std::shared_ptr<clsAppDatabases> m_databases;
    std::shared_ptr<clsAppInfo> m_appInfo;
    std::shared_ptr<clsQuendelServerData> m_serverData;
    std::shared_ptr<clsQuendelClientData> m_clientData;
};
