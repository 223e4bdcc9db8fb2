/*
 * Declares the description that clsDropDownLists stores and finds by name; it owns its entries
 * through a shared pointer.
 */
#pragma once

#include "data/format/clsDropDownListProperties.h"
#include "base/infPersistentObject.h"

#include <memory>

// One named drop-down list: identifier, name and its entries and rules.
class clsDropDownListDesc : public infPersistentObject
{
public:
    clsDropDownListDesc();

    bool assignObject(const clsDropDownListDesc* other);
    bool assignObject(const infPersistentObject& other) override;
    void setDropDownListID(int id) { m_id = id; }
    int getDropDownListID() const { return m_id; }
    void setDropDownListName(const QString& name) { m_name = name; }
    QString getDropDownListName() const { return m_name; }
    // Stores a copy, so later changes to the argument have no effect here; null gives empty
    // properties.
    void setDropDownListProperties(const clsDropDownListProperties* properties);
    // Hands out the live object; after the next setDropDownListProperties or assignObject it no
    // longer belongs to this description.
    std::shared_ptr<clsDropDownListProperties> getDropDownListProperties() const { return m_properties; }
    bool isSameAs(const clsDropDownListDesc* other) const;
    bool readObject(const QString& text) override;
    QString writeObject() const override;
    QString getSaveTag() const override { return QStringLiteral("DropDownListDesc"); }
    QString getClassName() const override { return QStringLiteral("clsDropDownListDesc"); }

private:
    // Not checked for uniqueness here or in clsDropDownLists, which searches by name.
    int m_id = 0;
    QString m_name;
    std::shared_ptr<clsDropDownListProperties> m_properties;
};
