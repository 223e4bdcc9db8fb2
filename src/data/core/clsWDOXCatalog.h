#pragma once

#include "data/core/WDOEvent.h"
#include "data/schema/clsWDOXColumn.h"
#include "data/schema/clsWDOXColumnList.h"
#include "data/schema/clsWDOXTableList.h"
#include "util/BoxEntries.h"

#include <QString>

#include <memory>

class clsWDOSchema;

// The catalogue of one data source: its tables, views and stored queries, and the columns of
// one of them, read from the open connection and kept until something changes; and the
// structure edits (tables and columns added, renamed, deleted), each announced by an event.
class clsWDOXCatalog
{
public:
    clsWDOXCatalog();

    clsWDOSchema* getActiveSchema() const;
    bool containsTables();
    bool containsTablesOfTableType(int table_type_);
    std::shared_ptr<clsWDOXTableList> getWDOXTableList();
    std::shared_ptr<clsWDOXColumnList> getWDOXColumnList(const QString& table_name_, int table_type_);

    // The table names for a box; each item's data is the category of its table type. The table
    // named (case ignored) is chosen, else the box's first item; without tables nothing is added.
    BoxEntries getTableNameEntries(const QString& selected_table_name_, bool with_category_, int db_type_);
    BoxEntries getTableNamesForTableTypeEntries(int table_type_, const QString& selected_table_name_,
                                                bool with_category_, int db_type_);

    // A table prepared by the caller: its name and its columns, created in one step.
    bool addADOXTable(const QString& table_name_, const clsWDOXColumnList* columns_);
    bool addTable(const QString& table_name_);
    bool editTable(const QString& old_table_name_, const QString& new_table_name_);
    bool deleteTable(const QString& table_name_);
    bool addColumn(const QString& table_name_, clsWDOXColumn* wdox_column_);
    bool editColumn(const QString& old_column_name_, const QString& new_column_name_, const QString& table_name_);
    bool deleteColumn(const QString& column_name_, const QString& table_name_);

    QString peekErrorMessage() const { return m_error; }
    QString readErrorMessage();
    void assignObject(const clsWDOXCatalog*) {}
    bool isSameAs(const clsWDOXCatalog*) const { return true; }
    bool synchronize();

    WDOEvent<const QString&> eveError;
    WDOEvent<> eveFree;
    WDOEvent<const QString&> eveTableAdded;
    WDOEvent<const QString&, const QString&> eveTableRenamed;
    WDOEvent<const QString&> eveTableDeleted;
    WDOEvent<const QString&, const QString&> eveColumnAdded;
    WDOEvent<const QString&, const QString&, const QString&> eveColumnRenamed;
    WDOEvent<const QString&, const QString&> eveColumnDeleted;
    WDOEvent<clsWDOSchema*&> eveGetActiveSchema;

private:
    bool isCatalogAvailable() const;
    std::shared_ptr<clsWDOXTableList> getWDOXTableListFromADO();
    std::shared_ptr<clsWDOXColumnList> getWDOXColumnListFromADOX(const QString& tableName, int tableType);
    std::shared_ptr<clsWDOXColumnList> getWDOXColumnListFromRecordset(const QString& tableName, int tableType);
    void clearCache();
    void raiseError(const QString& text);
    BoxEntries tableNameEntries(const clsWDOXTableList* tables, const QString& selected, bool withCategory, int dbType,
                                bool testListed);

    std::shared_ptr<clsWDOXTableList> m_tables;
    QString m_columnTableName;
    int m_columnTableType = ttOtherQuery;
    std::shared_ptr<clsWDOXColumnList> m_columns;
    QString m_error;
};
