#include "print/clsGroupInfo.h"

#include "document/clsTemplateInfo.h"

clsGroupInfo::clsGroupInfo()
    : m_name(clsTemplateInfo::isLabelEdition() ? QStringLiteral("Zebra") : QStringLiteral("PVC Cards"))
{
}

void clsGroupInfo::assignObject(const clsGroupInfo* other)
{
    if (!other)
        return;
    m_name = other->m_name;
    m_description = other->m_description;
}
