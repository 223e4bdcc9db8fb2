/*
 * Keeps the logged-in user and the start-up options, copying new values into the held objects.
 */
#include "app/clsAppInfo.h"

#include "admin/clsAdminAccUser.h"
#include "app/clsAppStartup.h"
#include "base/modApp.h"
#include "base/modCLShare.h"

clsAppInfo::clsAppInfo()
{
    // Must precede the start-up options, whose constructor asks the edition features for the
    // product code.
    modApp::initializeEditionFeatures();
    m_user = std::make_shared<clsAdminAccUser>();
    m_user->setLoggedOut(); // nobody is logged in before the company database's login
    m_startup = std::make_shared<clsAppStartup>();
    // The options reach their owner through this callback; the destructor clears it because a
    // caller may still hold them.
    m_startup->eveGetActiveAppInfo = [this] { return this; };
}

clsAppInfo::~clsAppInfo()
{
    if (m_startup)
        m_startup->eveGetActiveAppInfo = nullptr;
}

void clsAppInfo::assignObject(const clsAppInfo* other)
{
    if (!other || other == this)
        return;
    setAdminAccUser(other->m_user.get());
    setAppStartup(other->m_startup.get());
}

void clsAppInfo::setAdminAccUser(const clsAdminAccUser* user)
{
    if (!m_user)
        return;
    if (user)
        m_user->assignObject(*user);
    else
        m_user->setLoggedOut();
}

void clsAppInfo::setAppStartup(const clsAppStartup* startup)
{
    if (!m_startup)
        return;
    m_startup->assignObject(startup ? *startup : clsAppStartup());
}
