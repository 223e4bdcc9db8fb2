#pragma once

#include "base/infPersistentObject.h"

class clsWDOLiterals;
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
