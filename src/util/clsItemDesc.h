#pragma once

#include "util/infPersistentObject.h"

#include <memory>

// One description: identifier, name, text, flags and an attached object of its own.
class clsItemDesc : public infPersistentObject
{
public:
    void setID(int id) { m_id = id; }
    int getID() const { return m_id; }
    void setName(const QString& name) { m_name = name; }
    QString getName() const { return m_name; }
    void setDescription(const QString& text) { m_description = text; }
    QString getDescription() const { return m_description; }
    void setVisible(bool v) { m_visible = v; }
    bool getVisible() const { return m_visible; }
    void setAccessible(bool v) { m_accessible = v; }
    bool getAccessible() const { return m_accessible; }
    void setEditable(bool v) { m_editable = v; }
    bool getEditable() const { return m_editable; }
    // Attaches a copy of the object, made through the class factory and assignObject.
    void setItem(const infPersistentObject* item);
    PersistentPtr getItem() const { return m_item; }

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
    bool m_visible = true;
    bool m_accessible = true;
    bool m_editable = true;
    PersistentPtr m_item;
};
