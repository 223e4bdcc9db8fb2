#pragma once

#include <memory>

class clsQuendelServerConfiguration;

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
