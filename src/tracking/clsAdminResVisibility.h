#pragma once

#include "util/infPersistentObject.h"

#include <QStringList>

// Where a resource (a cardholder group, a workstation profile) is shown: the products, editions
// and brands it belongs to, "-1" standing for all. Stored as the block "AdminResVisibility".
class clsAdminResVisibility : public infPersistentObject
{
public:
    clsAdminResVisibility();

    QStringList getShowForProducts() const { return m_products; }
    void setShowForProducts(const QStringList& products) { m_products = products; }
    QStringList getShowForBrands() const { return m_brands; }
    void setShowForBrands(const QStringList& brands) { m_brands = brands; }
    // True when the running product (or its parent product) and brand are admitted; always in a developer build.
    bool isVisible() const;

    void assignObject(const clsAdminResVisibility& other) { *this = other; }
    QString getClassName() const override { return QStringLiteral("clsAdminResVisibility"); }
    QString getSaveTag() const override { return QStringLiteral("AdminResVisibility"); }
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

private:
    QStringList m_products;
    QStringList m_editions;
    QStringList m_brands;
};
