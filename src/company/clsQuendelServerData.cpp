/*
 * Holds the program's one configuration object and moves values between it and the database.
 * Loading, assigning and resetting all pass through setServerConfiguration, which copies into the
 * held object. The save date ties the rest together: saving stamps it, and refreshing compares it
 * with the stored one to decide whether to load again.
 */
#include "company/clsQuendelServerData.h"

#include "base/modApp.h"
#include "company/clsAdminDBIPrd.h"
#include "company/clsQuendelServerConfiguration.h"
#include "platform/Clock.h"

clsQuendelServerData::clsQuendelServerData()
    : m_configuration(std::make_shared<clsQuendelServerConfiguration>())
{
}

// Delegates to the default constructor so that this object has a configuration of its own to copy
// into; copying the pointer would make both objects share one.
clsQuendelServerData::clsQuendelServerData(const clsQuendelServerData& other)
    : clsQuendelServerData()
{
    assignObject(&other);
}

clsQuendelServerData& clsQuendelServerData::operator=(const clsQuendelServerData& other)
{
    assignObject(&other);
    return *this;
}

void clsQuendelServerData::assignObject(const clsQuendelServerData* other)
{
    if (!other || other == this)
        return;
    setServerConfiguration(other->m_configuration.get());
    m_loaded = other->m_loaded;
}

void clsQuendelServerData::setServerConfiguration(const clsQuendelServerConfiguration* configuration)
{
    const clsQuendelServerConfiguration defaults;
    m_configuration->assignObject(configuration ? configuration : &defaults);
}

bool clsQuendelServerData::loadServerConfiguration()
{
    auto dbi = modApp::getDBIPrd();
    if (!dbi)
        return false;
    const auto stored = dbi->getQuendelServerConfiguration();
    setServerConfiguration(stored.get());
    // Set even when nothing stored came back and the defaults were taken; only a missing database
    // interface leaves the flag as it was.
    m_loaded = true;
    return true;
}

void clsQuendelServerData::saveServerConfiguration()
{
    auto dbi = modApp::getDBIPrd();
    if (!dbi)
        return;
    const QDateTime remembered = m_configuration->getSaveDate();
    // Stamped before the write so that the configuration handed over carries the new date. A
    // failed write puts the old one back, so the next refresh still compares with the last known
    // stamp.
    m_configuration->setSaveDate(Clock::currentDateTime());
    if (!dbi->modifyQuendelServerConfiguration(m_configuration.get()))
        m_configuration->setSaveDate(remembered);
}

bool clsQuendelServerData::refreshServerConfiguration(bool& modified)
{
    auto dbi = modApp::getDBIPrd();
    const QDateTime stored = dbi ? dbi->getServerConfigurationSaveDate() : QDateTime();
    // Compares whole seconds, so a held 12:00:05.420 equals a stored 12:00:05.000. An invalid date
    // counts as 0, so two unstamped configurations are equal.
    const auto seconds = [](const QDateTime& d) { return d.isValid() ? d.toSecsSinceEpoch() : qint64(0); };
    // Testing dbi here keeps a missing database, whose date also counts as 0, from passing as up
    // to date.
    if (dbi && seconds(stored) == seconds(m_configuration->getSaveDate())) {
        modified = false;
        return true;
    }
    modified = loadServerConfiguration();
    return modified;
}

bool clsQuendelServerData::loadServerData() { return loadServerConfiguration(); }
