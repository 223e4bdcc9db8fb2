/*
 * Declares the sort part of a select statement, built around one sort object that lives as long as
 * its owner and is refilled, not replaced. The stored name and the list of sorts are kept beside
 * it and have no part in the SQL text.
 */
#pragma once

#include "data/query/clsWDOSort.h"
#include "util/clsItemDescList.h"
#include "base/infPersistentObject.h"

#include <memory>

class clsWDOSelectStatement;

// The one sort choice there is: the sort object decides.
enum SortChoice : int { scSortObject = 1 };

// The ORDER BY part of a select statement; its choice is always the sort object.
class clsWDOSelectSortChoice : public infPersistentObject
{
public:
    clsWDOSelectSortChoice();

    void assignObject(const clsWDOSelectSortChoice* other);
    // Ignores its argument, so a caller can set any number and getSortChoice still returns 1.
    void setSortChoice(int) {}
    int getSortChoice() const { return scSortObject; }
    void setSortObject(const clsWDOSort* sort);
    // Shares the live object: a change made through this pointer alters the order of the statement
    // at once, without a call to setSortObject.
    std::shared_ptr<clsWDOSort> getSortObject() const { return m_sort; }
    void setStoredSort(const QString& name) { m_storedSort = name; }
    QString getStoredSort() const { return m_storedSort; }
    void setSortList(const clsItemDescList* list) { m_sortList->assignObject(list); }
    std::shared_ptr<clsItemDescList> getSortList() const { return m_sortList; }
    void renameTable(const QString& oldTable, const QString& newTable);
    void renameColumn(const QString& table, const QString& oldColumn, const QString& newColumn);
    // Covers the sort in force only; sorts in the list are not checked against the columns.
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
