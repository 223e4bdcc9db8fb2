/*
 * Wraps an array list so that sort criteria are added, found and removed by position, counted from
 * 1. The order matters twice: it is the order of the sort, and the last criterion must not
 * announce a successor. Adding or removing items does not adjust that mark; synchronize does.
 */
#pragma once

#include "data/query/clsWDOSortCriteria.h"
#include "util/clsArrayList.h"
#include "base/infPersistentObject.h"

#include <memory>

class clsWDOLiterals;
class clsWDOXColumnList;

// The sort criteria in their order.
class clsWDOSortCriteriaList : public infPersistentObject
{
public:
    using CriteriaPtr = std::shared_ptr<clsWDOSortCriteria>;

    void assignObject(const clsWDOSortCriteriaList* other);
    bool addSortCriteria(const clsWDOSortCriteria* criteria);
    // Later criteria move up by one, and removing the last may leave its predecessor marked loAnd.
    bool removeSortCriteria(int position) { return m_criteria.remove(position); }
    // Gives the stored item, not a copy, so changes to it act on the list.
    CriteriaPtr getSortCriteria(int position) const { return m_criteria.getItemAs<clsWDOSortCriteria>(position); }
    int getNumberOfSortCriteria() const { return m_criteria.getNumberOfItems(); }
    void clearSortCriteriaList() { m_criteria.clear(); }
    bool appendSortCriteriaList(const clsWDOSortCriteriaList* other);
    void renameTable(const QString& oldTable, const QString& newTable);
    void renameColumn(const QString& table, const QString& oldColumn, const QString& newColumn);
    QString getSortCondition(const clsWDOLiterals* literals) const;
    bool isSortCriteriaValid(const clsWDOXColumnList* columns);
    bool synchronize(const clsWDOXColumnList* columns);
    // Leaves the message in place, unlike readErrorMessage, which clears it.
    QString peekErrorMessage() const { return m_error; }
    QString readErrorMessage();

    QString getClassName() const override { return QStringLiteral("clsWDOSortCriteriaList"); }
    QString getSaveTag() const override { return QStringLiteral("SortCriteriaList"); }
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

private:
    void setErrorMessage(const QString& text) { m_error = text; }
    bool isDuplicateFieldName(const QString& name, int skipPosition) const;

    clsArrayList m_criteria;
    // Neither copied by assignObject nor saved by writeObject.
    QString m_error;
};
