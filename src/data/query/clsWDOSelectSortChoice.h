#pragma once

#include "data/query/clsWDOSort.h"
#include "util/clsItemDescList.h"
#include "util/infPersistentObject.h"

#include <memory>

class clsWDOSelectStatement;

// The ORDER BY part of a select statement; the choice is always 1 (the sort object decides).
class clsWDOSelectSortChoice : public infPersistentObject
{
public:
    clsWDOSelectSortChoice();

    void assignObject(const clsWDOSelectSortChoice* other);
    void setSortChoice(int) {}
    int getSortChoice() const { return 1; }
    void setSortObject(const clsWDOSort* sort);
    std::shared_ptr<clsWDOSort> getSortObject() const { return m_sort; }
    void setStoredSort(const QString& name) { m_storedSort = name; }
    QString getStoredSort() const { return m_storedSort; }
    void setSortList(const clsItemDescList* list) { m_sortList->assignObject(list); }
    std::shared_ptr<clsItemDescList> getSortList() const { return m_sortList; }
    void renameTable(const QString& oldTable, const QString& newTable);
    void renameColumn(const QString& table, const QString& oldColumn, const QString& newColumn);
    bool synchronize(const clsWDOXColumnList* columns) { return m_sort->synchronize(columns); }
    bool isSameAs(const clsWDOSelectSortChoice* other) const;
    QString getSQLString(const clsWDOSelectStatement* statement, clsWDOBoundValues* binds = nullptr) const;

    QString getClassName() const override { return QStringLiteral("clsWDOSelectSortChoice"); }
    QString getSaveTag() const override { return QStringLiteral("SelectSortChoice"); }
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

private:
    std::shared_ptr<clsWDOSort> m_sort;
    QString m_storedSort;
    std::shared_ptr<clsItemDescList> m_sortList;
};
