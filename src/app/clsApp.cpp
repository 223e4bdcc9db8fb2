/*
 * Builds the objects the application shares, links them back to itself and copies or loads their
 * contents. The databases, the information and the client data reach the application through a
 * callback set in the constructor and cut in the destructor. The setters copy into the held
 * objects instead of replacing them, so pointers handed out earlier see the new contents.
 */
#include "app/clsApp.h"

#include "app/clsAppDatabases.h"
#include "app/clsAppInfo.h"
#include "app/clsQuendelClientData.h"
#include "base/modCLShare.h"
#include "base/modApp.h"
#include "company/clsQuendelServerData.h"
#include "platform/EditionFeatures.h"

clsApp::clsApp()
{
    // Order matters: the databases first, then the information (which initialises the edition).
    m_databases = std::make_shared<clsAppDatabases>();
    m_databases->eveGetActiveApp = [this] { return this; };
    m_appInfo = std::make_shared<clsAppInfo>();
    m_appInfo->eveGetActiveApp = [this] { return this; };
    m_serverData = std::make_shared<clsQuendelServerData>();
    m_clientData = std::make_shared<clsQuendelClientData>();
    m_clientData->eveGetActiveApp = [this] { return this; };
}

clsApp::~clsApp()
{
    // Children may outlive the application object in a caller's hands: cut their requests.
    if (m_databases)
        m_databases->eveGetActiveApp = nullptr;
    if (m_appInfo)
        m_appInfo->eveGetActiveApp = nullptr;
    if (m_clientData)
        m_clientData->eveGetActiveApp = nullptr;
}

void clsApp::assignObject(const clsApp* other)
{
    if (!other || other == this)
        return;
    setAppInfo(other->m_appInfo.get());
    setAppDatabases(other->m_databases.get());
    setServerData(other->m_serverData.get());
    setClientData(other->m_clientData.get());
}

void clsApp::setAppInfo(const clsAppInfo* info)
{
    if (!m_appInfo)
        return;
    if (info) {
        m_appInfo->assignObject(info);
    } else {
        // No information means a reset: a fresh object has a logged-out user and default start-up
        // options. The callback to this application is not part of the copy and stays.
        const clsAppInfo fresh;
        m_appInfo->assignObject(&fresh);
    }
}

void clsApp::setAppDatabases(const clsAppDatabases* databases)
{
    if (m_databases && databases)
        m_databases->assignObject(databases);
}

void clsApp::setServerData(const clsQuendelServerData* data)
{
    if (m_serverData && data)
        *m_serverData = *data;
}

void clsApp::setClientData(const clsQuendelClientData* data)
{
    if (m_clientData && data)
        m_clientData->assignObject(data);
}

// Server data comes first, and a failure there leaves the client data unloaded. Editions that keep
// tracking data load the full client data; others, or a run without edition features, load just
// the workstation options.
bool clsApp::loadServerAndClientData()
{
    if (!m_serverData || !m_serverData->loadServerData())
        return false;
    auto features = modApp::getEditionFeatures();
    if (features && features->keepsTrackingData())
        return m_clientData && m_clientData->loadClientData();
    return m_clientData && m_clientData->loadWorkstationOptions();
}
