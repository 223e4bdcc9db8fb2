#pragma once

#include "util/clsArrayList.h"
#include "util/clsItemDesc.h"
#include "util/infPersistentObject.h"

#include <memory>

// Ordered item descriptions; names compared ignoring case; positions 1-based.
class clsItemDescList : public infPersistentObject
{
public:
    using DescPtr = std::shared_ptr<clsItemDesc>;

    bool addItem(const QString& name, const infPersistentObject* item, int id = 0);
    bool addItemDesc(const clsItemDesc* desc);
    bool removeItemDescByName(const QString& name);
    bool removeItemDescAtPosition(int position) { return m_list.remove(position); }
    DescPtr getItemDescByName(const QString& name) const;
    DescPtr getItemDescAtPosition(int position) const { return m_list.getItemAs<clsItemDesc>(position); }
    int getNumberOfItemDescs() const { return m_list.getNumberOfItems(); }
    void clearList() { m_list.clear(); }

    void assignObject(const clsItemDescList* other);
    QString getClassName() const override { return QStringLiteral("clsItemDescList"); }
    QString getSaveTag() const override { return QStringLiteral("ItemDescList"); }
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

private:
    clsArrayList m_list;
};
