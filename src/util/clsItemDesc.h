#pragma once

#include "base/infPersistentObject.h"

#include <memory>

// One item offered in a list: identifier, name, description, the item object itself (always the
// descriptor's own copy) and the visible, accessible and editable flags.
class clsItemDesc : public infPersistentObject
{
public:
    void setID(int id) { m_id = id; }
    int getID() const { return m_id; }
    void setName(const QString& name) { m_name = name; }
    QString getName() const { return m_name; }
    void setDescription(const QString& text) { m_description = text; }
    QString getDescription() const { return m_description; }
    // The class name of the held item; empty text when there is none.
    QString getTypeName() const { return m_item ? m_item->getClassName() : QString(); }
    // Holds a copy made through the class factory; no object given keeps the item held, a class
    // the factory does not know leaves none.
    void setItem(const infPersistentObject* item);
    // The held copy itself.
    PersistentPtr getItem() const { return m_item; }
    void setVisible(bool v) { m_visible = v; }
    bool getVisible() const { return m_visible; }
    void setAccessible(bool v) { m_accessible = v; }
    bool getAccessible() const { return m_accessible; }
    void setEditable(bool v) { m_editable = v; }
    bool getEditable() const { return m_editable; }

    void assignObject(const clsItemDesc* other);
    QString getClassName() const override { return QStringLiteral("clsItemDesc"); }
    QString getSaveTag() const override { return QStringLiteral("ItemDesc"); }
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

private:
    int m_id = 0;
    QString m_name;
    QString m_description;
    PersistentPtr m_item;
    bool m_visible = false;
    bool m_accessible = false;
    bool m_editable = false;
};
