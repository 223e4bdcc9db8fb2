#pragma once

#include "base/infPersistentObject.h"

#include <QVariantList>

// A plain ordered collection of values (texts, numbers and the like) that writes and reads
// itself as tagged text, so it can be an element of an indexed list or the item of a descriptor.
// Positions are 1-based.
class clsCollection : public infPersistentObject
{
public:
    void setItemCollection(const QVariantList* values) { m_items = values ? *values : QVariantList(); }
    // The collection itself, live.
    QVariantList& getItemCollection() { return m_items; }
    int getCount() const { return int(m_items.size()); }
    QVariant getItem(int index) const;
    void addItem(const QVariant& value) { m_items.append(value); }
    void removeItem(int index);

    void assignObject(const clsCollection* other) { setItemCollection(other ? &other->m_items : nullptr); }
    QString getClassName() const override { return QStringLiteral("clsCollection"); }
    QString getSaveTag() const override { return QStringLiteral("CollectionClass"); }
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

private:
    QVariantList m_items;
};
