#pragma once

#include "data/format/clsDropDownListDesc.h"
#include "util/clsArrayList.h"
#include "base/infPersistentObject.h"

#include <QStringList>

#include <memory>

// The named drop-down lists of a record view or a document. Names are unique (case ignored)
// for lists added here; adding stores the given description itself, copying stores copies.
class clsDropDownLists : public infPersistentObject
{
public:
    using Ptr = std::shared_ptr<clsDropDownListDesc>;

    bool assignObject(const clsDropDownLists* other);
    bool assignObject(const infPersistentObject& other) override;
    // Refuses, with the already-exists message, a name that is taken.
    bool addDropDownListDesc(const Ptr& description);
    void renameList(const QString& oldName, const QString& newName);
    bool removeDropDownList(const QString& name);
    Ptr getDropDownListDesc(const QString& name) const;
    bool removeDropDownListDescAtIndex(int position) { return m_items.remove(position); }
    Ptr getDropDownListDescAtIndex(int position) const { return m_items.getItemAs<clsDropDownListDesc>(position); }
    int getNumberOfDropDownListDescs() const { return m_items.getNumberOfItems(); }
    void clearDropDownListDescs() { m_items.clear(); }
    bool appendDropDownListDescs(const clsDropDownLists* other);
    // The entry texts of the named list; nullopt-like empty pointer when there is no such list.
    std::shared_ptr<const QStringList> getDropDownListEntries(const QString& name) const;
    bool doesDropDownListDescExist(const QString& name) const { return getDropDownListDesc(name) != nullptr; }
    bool isSameAs(const clsDropDownLists* other) const;
    bool readObject(const QString& text) override;
    QString writeObject() const override;
    QString getSaveTag() const override { return QStringLiteral("DropDownLists"); }
    QString getClassName() const override { return QStringLiteral("clsDropDownLists"); }

private:
    clsArrayList m_items;
};
