#pragma once

#include "util/clsArrayList.h"
#include "util/clsItemDesc.h"
#include "base/infPersistentObject.h"

#include <QStringList>

#include <memory>

// Item descriptions in order. Names compare ignoring case, IDs as numbers; every lookup takes the
// first match from position 1; positions are 1-based. Lookups return the stored descriptors;
// adding, appending, copying and the sub-lists store copies. A descriptor is refused when the
// first descriptor of its name also has its ID.
class clsItemDescList : public infPersistentObject
{
public:
    using DescPtr = std::shared_ptr<clsItemDesc>;

    bool addItem(const QString& name, const infPersistentObject* item, int id = 0);
    bool addItemDesc(const clsItemDesc* desc);
    bool removeItemDescByName(const QString& name);
    bool removeItemDescByID(int id);
    bool removeItemDescAtPosition(int position) { return m_list.remove(position); }
    DescPtr getItemDescByName(const QString& name) const;
    DescPtr getItemDescByID(int id) const;
    DescPtr getItemDescAtPosition(int position) const { return m_list.getItemAs<clsItemDesc>(position); }
    int getItemDescPositionByName(const QString& name) const;
    int getItemDescPositionByID(int id) const;
    int getNumberOfItemDescs() const { return m_list.getNumberOfItems(); }
    // The names in list order, empty ones skipped.
    QStringList getItemNames() const;
    std::unique_ptr<clsItemDescList> getVisibleItemDescList() const;
    std::unique_ptr<clsItemDescList> getAccessibleItemDescList() const;
    void setListAccessibility(bool accessible);
    // 0 none (or an empty list), 1 all, 2 some of the descriptors accessible.
    int getListAccessibility() const;
    void clearList() { m_list.clear(); }
    bool appendItemDescs(const clsItemDescList* other);
    bool doesItemDescExist(const QString& name) const { return getItemDescPositionByName(name) > 0; }
    // A name no descriptor uses: the base (empty: "Field") followed by one more than the highest
    // number that follows the base in a name; bareBaseFirst answers the base alone when no name
    // begins with it.
    QString getUniqueName(const QString& baseName, bool bareBaseFirst) const;
    int getNextID() const;
    bool raisePosition(int position) { return m_list.raisePosition(position); }
    bool lowerPosition(int position) { return m_list.lowerPosition(position); }
    bool raisePositionByName(const QString& name);
    bool lowerPositionByName(const QString& name);

    void assignObject(const clsItemDescList* other);
    QString getClassName() const override { return QStringLiteral("clsItemDescList"); }
    QString getSaveTag() const override { return QStringLiteral("ItemDescList"); }
    QString writeObject() const override;
    // Reads the first "ArrayList" block of the text; no duplicate rule applies.
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

private:
    bool isDuplicate(const clsItemDesc& desc) const;

    clsArrayList m_list;
};
