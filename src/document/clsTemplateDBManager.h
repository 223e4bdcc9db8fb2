#pragma once

#include <QString>

#include <memory>

class clsTemplateInfo;

// The label-template database's stock descriptions by product name. The database is not built
// yet: no product is present, so callers keep the stock they have.
class clsTemplateDBManager
{
public:
    bool isProductPresent(const QString& productName) const;
    // The stock description of the product; none when the database does not hold it.
    std::shared_ptr<clsTemplateInfo> getLabelData(const QString& productName) const;
};
