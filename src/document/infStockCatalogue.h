#pragma once

#include <QString>

#include <memory>

class clsTemplateInfo;

// The stock catalogue as the page settings reach it: the catalogue lives higher up and installs
// itself at start-up. With none installed no product is present and callers keep their stock.
class infStockCatalogue
{
public:
    virtual ~infStockCatalogue() = default;
    virtual bool isProductPresent(const QString& productName) = 0;
    // The product's stock description; none when the catalogue does not hold it.
    virtual std::shared_ptr<clsTemplateInfo> getLabelData(const QString& productName) = 0;
};

namespace modStockCatalogue {
void install(const std::shared_ptr<infStockCatalogue>& catalogue);
std::shared_ptr<infStockCatalogue> get();
} // namespace modStockCatalogue
