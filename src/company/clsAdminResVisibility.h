#pragma once

#include "base/infPersistentObject.h"

#include <QVariantList>

// For which products of the family and which brands a shared resource (card source, workstation
// profile, log definition) exists. Each list holds product codes or brand numbers (0 the maker's
// own brand, 1 the alternate brand), or the single value -1 for every one; an empty list admits
// nothing. Elements are texts or whole numbers; "-1" and -1 are the same, and membership compares
// decimal texts.
class clsAdminResVisibility : public infPersistentObject
{
public:
    clsAdminResVisibility();

    // Whether the resource exists for the running build.
    bool isVisible() const;
    // The same for a given build: its product code, the product of the instance that launched it
    // (or the same code), its brand and whether it is a developer build.
    bool isVisibleFor(int productCode, int parentProduct, int brand, bool developerBuild) const;
    // "(P:2)(P:7)(B:0)": each product, then each brand.
    QString getVisibilityExpressionString() const;

    void assignObject(const clsAdminResVisibility* other);
    // The object keeps a copy; none given counts as an empty list.
    void setShowForProducts(const QVariantList* products) { m_products = products ? *products : QVariantList(); }
    // The object's own list: changing it changes the rule.
    QVariantList& getShowForProducts() { return m_products; }
    void setShowForBrands(const QVariantList* brands) { m_brands = brands ? *brands : QVariantList(); }
    QVariantList& getShowForBrands() { return m_brands; }

    QString getClassName() const override { return QStringLiteral("clsAdminResVisibility"); }
    QString getSaveTag() const override { return QStringLiteral("AdminResVisibility"); }
    // Also reads the older texts of one flag per product and brand.
    bool readObject(const QString& text) override;
    QString writeObject() const override;
    bool assignObject(const infPersistentObject& other) override;

private:
    QVariantList m_products;
    QVariantList m_brands;
};
