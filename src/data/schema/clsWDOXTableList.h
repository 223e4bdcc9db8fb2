#pragma once

#include "data/schema/clsWDOXTable.h"

#include <QList>
#include <QStringList>

#include <memory>

// The ordered entries of a source's catalogue. Names are unique (case ignored); adding stores a
// copy, lookups hand out the stored entry itself. Positions are 1-based.
class clsWDOXTableList
{
public:
    using Ptr = std::shared_ptr<clsWDOXTableList>;

    clsWDOXTableList() = default;

    void assignObject(const clsWDOXTableList* other);
    bool addTable(const clsWDOXTable* table);
    bool addTable(const clsWDOXTable::Ptr& table) { return addTable(table.get()); }
    bool removeTable(const QString& name);
    clsWDOXTable::Ptr getTable(const QString& name) const;
    bool removeTableAtIndex(int position);
    clsWDOXTable::Ptr getTableAtIndex(int position) const;
    int getNumberOfTables() const { return int(m_tables.size()); }
    void clearTables() { m_tables.clear(); }
    bool appendTables(const clsWDOXTableList* other);
    QString getFirstTableName() const;
    bool containsTableOfType(int tableType) const;
    bool doesTableExist(const QString& name) const { return getTableIndex(name) > 0; }
    Ptr getWDOXTableListForTableType(int tableType) const;
    Ptr getWDOXTableListForTableNames(const QStringList& names) const;
    QStringList getTableNames() const;
    bool containsTables() const { return !m_tables.isEmpty(); }
    bool containsTablesOfTableType(int tableType) const { return containsTableOfType(tableType); }
    // The merged columns of all entries; with more than one entry the flag becomes true and
    // every name carries its table's name.
    clsWDOXColumnList::Ptr getWDOXColumnList(clsWDOSchema* schema, bool& prefixTableNames) const;
    // The merged parameters of all entries, the first entry with a name giving it.
    std::shared_ptr<clsWDOParameterList> getParameterList() const;
    bool isSameAs(const clsWDOXTableList* other) const;
    QString getSQLString(const clsWDOLiterals* literals) const;

    const QList<clsWDOXTable::Ptr>& tables() const { return m_tables; }

private:
    int getTableIndex(const QString& name) const;

    QList<clsWDOXTable::Ptr> m_tables;
};
