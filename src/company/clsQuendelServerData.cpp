#include "company/clsQuendelServerData.h"

#include "company/clsQuendelServerConfiguration.h"

clsQuendelServerData::clsQuendelServerData()
    : m_configuration(std::make_shared<clsQuendelServerConfiguration>())
{
}

bool clsQuendelServerData::loadServerData()
{
    m_loaded = true;
    return true;
}
