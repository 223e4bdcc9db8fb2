#pragma once

#include <functional>
#include <memory>

class clsApp;
class clsAdminAccUser;
class clsAppStartup;

// The logged-in user and the start-up options of the run.
class clsAppInfo
{
public:
    clsAppInfo();
    ~clsAppInfo();

    std::function<clsApp*()> eveGetActiveApp;
    clsApp* getActiveApp() const { return eveGetActiveApp ? eveGetActiveApp() : nullptr; }

    void assignObject(const clsAppInfo* other);
    // Copies the account into the held user; none clears it to an empty account.
    void setAdminAccUser(const clsAdminAccUser* user);
    std::shared_ptr<clsAdminAccUser> getAdminAccUser() const { return m_user; }
    void setAppStartup(const clsAppStartup* startup);
    std::shared_ptr<clsAppStartup> getAppStartup() const { return m_startup; }

private:
    std::shared_ptr<clsAdminAccUser> m_user;
    std::shared_ptr<clsAppStartup> m_startup;
};
