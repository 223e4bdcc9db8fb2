#pragma once

#include "util/infPersistentObject.h"

class clsWDOLiterals;
class clsWDOXColumnList;

// One sort criterion: a column, a direction (2 descending) and whether another follows (2 AND).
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
