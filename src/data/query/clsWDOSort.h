#pragma once

#include "util/clsArrayList.h"
#include "util/infPersistentObject.h"

#include <memory>

class clsWDOLiterals;
class clsWDOBoundValues;
class clsWDOXColumnList;

// The direction of a sort criterion; 0, a new criterion's order, sorts ascending too.
enum SortOrder : int { sortAscending = 1, sortDescending = 2 };

// One sort criterion: a column, a direction and whether another follows (the logical operation
// AND) or the list ends (END).
class clsWDOSortCriteria : public infPersistentObject
{
public:
    void setColumnName(const QString& name) { m_columnName = name; }
    QString getColumnName() const { return m_columnName; }
    void setSortOrder(int code) { m_sortOrder = code; }
    int getSortOrder() const { return m_sortOrder; }
    void setLogicalOperation(int code) { m_logicalOperation = code; }
    int getLogicalOperation() const { return m_logicalOperation; }
    void renameTable(const QString& oldTable, const QString& newTable);
    void renameColumn(const QString& table, const QString& oldColumn, const QString& newColumn);
    void assignObject(const clsWDOSortCriteria* other);
    QString getSortCondition(const clsWDOLiterals* literals) const;
    bool isValidSortField(const clsWDOXColumnList* columns) const;
    bool synchronize(const clsWDOXColumnList* columns) const { return isValidSortField(columns); }

    QString getClassName() const override { return QStringLiteral("clsWDOSortCriteria"); }
    QString getSaveTag() const override { return QStringLiteral("SortCriteria"); }
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

private:
    QString m_columnName;
    int m_sortOrder = 0;
    int m_logicalOperation = 0;
};

// The sort criteria in their order.
class clsWDOSortCriteriaList : public infPersistentObject
{
public:
    using CriteriaPtr = std::shared_ptr<clsWDOSortCriteria>;

    void assignObject(const clsWDOSortCriteriaList* other);
    bool addSortCriteria(const clsWDOSortCriteria* criteria);
    bool removeSortCriteria(int position) { return m_criteria.remove(position); }
    CriteriaPtr getSortCriteria(int position) const { return m_criteria.getItemAs<clsWDOSortCriteria>(position); }
    int getNumberOfSortCriteria() const { return m_criteria.getNumberOfItems(); }
    void clearSortCriteriaList() { m_criteria.clear(); }
    bool appendSortCriteriaList(const clsWDOSortCriteriaList* other);
    void renameTable(const QString& oldTable, const QString& newTable);
    void renameColumn(const QString& table, const QString& oldColumn, const QString& newColumn);
    QString getSortCondition(const clsWDOLiterals* literals) const;
    bool isSortCriteriaValid(const clsWDOXColumnList* columns);
    bool synchronize(const clsWDOXColumnList* columns);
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
    QString m_error;
};

// The sort of a select statement: none, the criteria list or a custom SQL text.
class clsWDOSort : public infPersistentObject
{
public:
    enum SortOption { soNone = 0, soCriteriaList = 1, soCustomSQL = 2 };

    clsWDOSort();

    void assignObject(const clsWDOSort* other);
    bool isSameAs(const clsWDOSort* other) const;
    void setSortOption(int option) { m_sortOption = option; }
    int getSortOption() const { return m_sortOption; }
    void setCustomSQLSort(const QString& text) { m_customSQLSort = text; }
    QString getCustomSQLSort() const { return m_customSQLSort; }
    void setSortCriteriaList(const clsWDOSortCriteriaList* list);
    std::shared_ptr<clsWDOSortCriteriaList> getSortCriteriaList() const { return m_criteria; }
    void renameTable(const QString& oldTable, const QString& newTable);
    void renameColumn(const QString& table, const QString& oldColumn, const QString& newColumn);
    void setToDefault();
    // With binds, a custom SQL sort marks the statement as carrying free text.
    QString getSortCondition(const clsWDOLiterals* literals, clsWDOBoundValues* binds = nullptr) const;
    bool synchronize(const clsWDOXColumnList* columns);

    QString getClassName() const override { return QStringLiteral("clsWDOSort"); }
    QString getSaveTag() const override { return QStringLiteral("WDOSort"); }
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

private:
    int m_sortOption = soNone;
    QString m_customSQLSort;
    std::shared_ptr<clsWDOSortCriteriaList> m_criteria;
};
