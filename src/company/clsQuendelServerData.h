#pragma once

#include <memory>

class clsQuendelServerConfiguration;

// The server configuration the running program works with. The held configuration is created
// once and never replaced: loading copies into it, so every reference callers took stays valid.
class clsQuendelServerData
{
public:
    clsQuendelServerData();
    clsQuendelServerData(const clsQuendelServerData& other);
    clsQuendelServerData& operator=(const clsQuendelServerData& other);

    void assignObject(const clsQuendelServerData* other);
    // Copies the configuration into the held one; none resets it to the defaults.
    void setServerConfiguration(const clsQuendelServerConfiguration* configuration);
    std::shared_ptr<clsQuendelServerConfiguration> getServerConfiguration() const { return m_configuration; }

    // Reads the stored configuration (storing a default one in a database that has none); a read
    // that fails leaves the defaults held.
    bool loadServerConfiguration();
    // Writes the held configuration with a new save date, which stays as it was when the write fails.
    void saveServerConfiguration();
    bool refreshServerConfiguration(bool& modified);
    bool loadServerData();
    bool isLoaded() const { return m_loaded; }

private:
    std::shared_ptr<clsQuendelServerConfiguration> m_configuration;
    bool m_loaded = false;
};
