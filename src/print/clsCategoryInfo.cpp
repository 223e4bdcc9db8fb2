#include "print/clsCategoryInfo.h"

#include "document/clsTemplateInfo.h"

clsCategoryInfo::clsCategoryInfo()
    : m_name(clsTemplateInfo::isLabelEdition() ? QStringLiteral("Zebra") : QStringLiteral("PVC Cards"))
{
}

void clsCategoryInfo::assignObject(const clsCategoryInfo* other)
{
    if (!other)
        return;
    m_name = other->m_name;
    m_description = other->m_description;
}
