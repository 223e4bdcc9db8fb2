#include "print/clsOptionsTemplates.h"

#include "document/clsTemplateInfo.h"

clsOptionsTemplates::clsOptionsTemplates()
{
    const bool label = clsTemplateInfo::isLabelEdition();
    m_categoryName = label ? QStringLiteral("Zebra") : QStringLiteral("PVC Cards");
    m_productName = label ? QStringLiteral("10000288") : QStringLiteral("CR80 - Credit Card Size");
}
