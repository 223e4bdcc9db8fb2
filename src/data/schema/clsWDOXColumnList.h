#pragma once

#include "data/query/modWDO.h"
#include "data/schema/clsWDOXColumn.h"

#include <QList>
#include <QStringList>
#include <QVariantList>

#include <memory>

class clsWDOLiterals;

// The ordered columns of a table, view, stored query, join or fetched recordset. Names are
// unique (case ignored); adding stores a copy, lookups hand out the stored column itself.
// Positions are 1-based.
class clsWDOXColumnList
{
public:
    using Ptr = std::shared_ptr<clsWDOXColumnList>;

    clsWDOXColumnList() = default;

    void assignObject(const clsWDOXColumnList* other);
    bool addColumn(const clsWDOXColumn* column);
    bool addColumn(const clsWDOXColumn::Ptr& column) { return addColumn(column.get()); }
    bool removeColumn(const QString& name);
    clsWDOXColumn::Ptr getColumn(const QString& name) const;
    int getColumnIndex(const QString& name) const;
    bool removeColumnAtIndex(int position);
    clsWDOXColumn::Ptr getColumnAtIndex(int position) const;
    int getNumberOfColumns() const { return int(m_columns.size()); }
    void clearColumns() { m_columns.clear(); }
    bool appendColumns(const clsWDOXColumnList* other);
    bool appendColumns(const Ptr& other) { return appendColumns(other.get()); }
    bool doesColumnExist(const QString& name) const { return getColumnIndex(name) > 0; }
    void renameTable(const QString& oldTableName, const QString& newTableName);
    void renameColumn(const QString& tableName, const QString& oldColumnName, const QString& newColumnName);

    Ptr getColumnListForKeyType(int keyType) const;
    // A ColumnCategory.
    Ptr getColumnListForColumnCategory(int category) const;
    Ptr getColumnListForColumnNames(const QStringList& names) const;
    QStringList getColumnNames() const;
    QStringList getColumnNameArray() const { return getColumnNames(); }
    QList<int> getColumnTypeArray() const;

    Ptr getPictureColumnList() const { return getColumnListForColumnCategory(ccatPicture); }
    Ptr getFilterColumnList() const { return getColumnListForColumnCategory(ccatFilter); }
    Ptr getFindColumnList() const { return getColumnListForColumnCategory(ccatFind); }
    Ptr getMatchColumnList() const { return getColumnListForColumnCategory(ccatMatch); }
    Ptr getSortColumnList() const { return getColumnListForColumnCategory(ccatSort); }
    Ptr getTextColumnList() const { return getColumnListForColumnCategory(ccatText); }
    Ptr getAsciiColumnList() const { return getColumnListForColumnCategory(ccatAscii); }
    Ptr getCharacterColumnList() const { return getColumnListForColumnCategory(ccatCharacter); }
    Ptr getBinaryColumnList() const { return getColumnListForColumnCategory(ccatBinary); }
    // The primary-key columns, else the unique-key columns, else none.
    Ptr getPrimaryColumnList() const;
    bool arePictureFieldsPresent() const;

    void setKeyTypeToColumns(int keyType, const QStringList& names);
    bool raisePosition(int position);
    bool lowerPosition(int position);
    bool repositionColumn(int position, int newPosition);
    Ptr getColumnListWithTableNamePrefixed(const QString& tableName) const;
    // Same columns by name (case ignored), order aside.
    bool isSameAs(const clsWDOXColumnList* other) const;
    // The quoted names joined with ", ".
    QString getSQLString(const clsWDOLiterals* literals) const;

    // The stored columns themselves, in order.
    const QList<clsWDOXColumn::Ptr>& columns() const { return m_columns; }

private:
    QList<clsWDOXColumn::Ptr> m_columns;
};
