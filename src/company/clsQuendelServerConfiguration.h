#pragma once

#include "company/clsSecurityPolicy.h"

#include <memory>

class clsQuendelServerConfiguration
{
public:
    // The document security policy, owned; setting copies into it (none gives the defaults).
    std::shared_ptr<clsSecurityPolicy> getSecurityPolicy() const { return m_securityPolicy; }
    void setSecurityPolicy(const clsSecurityPolicy* policy)
    {
        const clsSecurityPolicy defaults;
        m_securityPolicy->assignObject(policy ? policy : &defaults);
    }

private:
    std::shared_ptr<clsSecurityPolicy> m_securityPolicy = std::make_shared<clsSecurityPolicy>();
};
