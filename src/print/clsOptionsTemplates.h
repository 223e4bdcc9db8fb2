#pragma once

#include <QString>

// The user's default stock: the category and product the stock chooser opens on.
class clsOptionsTemplates
{
public:
    clsOptionsTemplates();
    QString getCategoryName() const { return m_categoryName; }
    void setCategoryName(const QString& name) { m_categoryName = name; }
    QString getProductName() const { return m_productName; }
    void setProductName(const QString& name) { m_productName = name; }

private:
    QString m_categoryName;
    QString m_productName;
};
