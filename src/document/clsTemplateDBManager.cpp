/*
 * Answers both product lookups without searching: false for presence, a null pointer for the stock
 * description.
 */
#include "document/clsTemplateDBManager.h"

#include "document/clsTemplateInfo.h"

bool clsTemplateDBManager::isProductPresent(const QString& productName) const
{
    Q_UNUSED(productName);
    return false;
}

std::shared_ptr<clsTemplateInfo> clsTemplateDBManager::getLabelData(const QString& productName) const
{
    Q_UNUSED(productName);
    return nullptr;
}
