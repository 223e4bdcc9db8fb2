/*
 * Reads the tables and columns of a data source through its open connection and changes its
 * structure. The schema is not stored here but requested through an event at each use, so the
 * connection can come and go between calls. Lists are read on first demand and kept: one table
 * list and the columns of one table. A successful edit or synchronize drops both. Edits raise
 * eveFree before the engine is asked to change anything, then either report through raiseError or
 * clear the lists and raise the event for that change.
 */
#include "data/core/clsWDOXCatalog.h"

#include "base/modCLShare.h"
#include "data/core/WDOWaitPointer.h"
#include "data/core/clsWDOConnection.h"
#include "data/kinds/HelperUtilities.h"
#include "data/query/modWDO.h"
#include "data/query/modWDOTableSources.h"
#include "data/schema/clsWDOSchema.h"
#include "platform/recordset/AdoConnectionUtilities.h"
#include "platform/recordset/AdoRecordset.h"

namespace {

// Both column readers filter with this same kind. They must stay alike, because
// getWDOXColumnListFromADOX compares the lengths of the two lists.
constexpr int kColumnKindAll = ccatPicture;

// The engine's column from a definition; sizes it leaves unset become 0.
AdoColumnInfo toColumnInfo(const WDOXColumnDefinition& definition)
{
    AdoColumnInfo column;
    column.name = definition.name;
    column.type = definition.type;
    column.definedSize = definition.definedSize > 0 ? definition.definedSize : 0;
    column.nullable = definition.nullable;
    column.precision = definition.precision > 0 ? definition.precision : 0;
    column.numericScale = definition.numericScale > 0 ? definition.numericScale : 0;
    column.autoIncrement = definition.autoIncrement;
    // A seed counts only for an auto-increment column that has one; otherwise it is 0, so a
    // leftover seed on an ordinary column does not reach the engine.
    column.seed = definition.autoIncrement && definition.seed ? *definition.seed : 0;
    return column;
}

} // namespace

clsWDOXCatalog::clsWDOXCatalog() { clearCache(); }

clsWDOSchema* clsWDOXCatalog::getActiveSchema() const
{
    // The event passes this pointer by reference for a handler to fill in. With no handler it
    // stays null, which isCatalogAvailable treats as no catalogue.
    clsWDOSchema* schema = nullptr;
    eveGetActiveSchema.raise(schema);
    return schema;
}

// The guard for the chained calls below: only after it returns true may
// getActiveSchema()->getActiveConnection()->getAdoConnection() be followed without checking each
// step.
bool clsWDOXCatalog::isCatalogAvailable() const
{
    clsWDOSchema* schema = getActiveSchema();
    if (!schema) return false;
    clsWDOConnection* connection = schema->getActiveConnection();
    return connection && connection->isConnectionOpen() && connection->getAdoConnection();
}

// Only drops this object's references. A caller still holding a shared list keeps it, with its old
// content. With m_columns null, the reset name and type cannot match in getWDOXColumnList.
void clsWDOXCatalog::clearCache()
{
    m_tables.reset();
    m_columns.reset();
    m_columnTableName.clear();
    m_columnTableType = ttOtherQuery;
}

// Returns true even when no connection is open; the lists kept here are dropped in either case.
bool clsWDOXCatalog::synchronize()
{
    clearCache();
    // A requery reads the structure afresh, below the lists kept here too.
    if (isCatalogAvailable())
        if (const AdoConnectionPtr connection = getActiveSchema()->getActiveConnection()->getAdoConnection())
            connection->forgetTableDescriptions();
    return true;
}

void clsWDOXCatalog::raiseError(const QString& text)
{
    // Stored before the event is raised, so that a handler can already fetch the text with
    // peekErrorMessage or readErrorMessage.
    m_error = text;
    eveError.raise(text);
}

// Reading consumes the message: a second call returns an empty text until the next error.
// peekErrorMessage leaves it in place.
QString clsWDOXCatalog::readErrorMessage()
{
    const QString text = m_error;
    m_error.clear();
    return text;
}

bool clsWDOXCatalog::containsTables()
{
    const auto tables = getWDOXTableList();
    return tables && tables->getNumberOfTables() > 0;
}

bool clsWDOXCatalog::containsTablesOfTableType(int table_type_)
{
    const auto tables = getWDOXTableList();
    return tables && tables->containsTableOfType(table_type_);
}

std::shared_ptr<clsWDOXTableList> clsWDOXCatalog::getWDOXTableList()
{
    // A null result, from a catalogue that was not available, is not kept as an answer: the next
    // call tries again. A list without tables is kept, since it is a valid reading.
    if (!m_tables)
        m_tables = getWDOXTableListFromADO();
    return m_tables;
}

std::shared_ptr<clsWDOXTableList> clsWDOXCatalog::getWDOXTableListFromADO()
{
    // Null means that nothing could be read, as distinct from an empty list for a source without
    // tables.
    if (!isCatalogAvailable())
        return nullptr;
    auto list = std::make_shared<clsWDOXTableList>();
    AdoCatalog catalog(getActiveSchema()->getActiveConnection()->getAdoConnection());
    const QList<AdoTableInfo> tables = catalog.tables();
    // Tables first, then views, as the lists are appended.
    for (const int wanted : {ttTable, ttView})
        for (const AdoTableInfo& t : tables) {
            // An entry with no type text counts as a table. Types other than TABLE and VIEW get
            // -1, which equals neither wanted value, so they are left out in both passes.
            const bool isTable = t.type.isEmpty() || t.type.compare(QLatin1String("TABLE"), Qt::CaseInsensitive) == 0;
            const int type = t.type.compare(QLatin1String("VIEW"), Qt::CaseInsensitive) == 0 ? ttView
                             : isTable ? ttTable : -1;
            if (type != wanted) continue;
            clsWDOXTable entry;
            entry.setTableName(t.name);
            entry.setTableType(type);
            list->addTable(&entry);
        }
    return list;
}

std::shared_ptr<clsWDOXColumnList> clsWDOXCatalog::getWDOXColumnList(const QString& table_name_, int table_type_)
{
    // Only the last table asked for is kept, so alternating between two tables reads from the
    // connection each time. The table type is part of the key because it decides how the columns
    // are read.
    if (m_columns && m_columnTableName.compare(table_name_, Qt::CaseInsensitive) == 0 && m_columnTableType == table_type_)
        return m_columns;
    m_columnTableName = table_name_;
    m_columnTableType = table_type_;
    m_columns = getWDOXColumnListFromADOX(table_name_, table_type_);
    return m_columns;
}

// Finds the columns by opening a query whose condition is never true: no rows come back, but the
// field descriptions do, in the order of SELECT *. Without a connection, or when the query fails,
// the result is an empty list and not null.
std::shared_ptr<clsWDOXColumnList> clsWDOXCatalog::getWDOXColumnListFromRecordset(const QString& tableName, int)
{
    auto list = std::make_shared<clsWDOXColumnList>();
    if (!isCatalogAvailable())
        return list;
    const AdoConnectionPtr connection = getActiveSchema()->getActiveConnection()->getAdoConnection();
    AdoRecordset rs;
    if (!rs.open(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(connection->dialect().quoteIdentifier(tableName)),
                 connection, Ado::adOpenStatic, Ado::adLockReadOnly)) {
        return list;
    }
    for (const AdoFieldInfo& f : rs.fieldInfos()) {
        if (!modWDO::doesColumnTypeMatchKind(f.type, f.definedSize, kColumnKindAll)) continue;
        clsWDOXColumn column;
        column.setFromFieldInfo(f.name, f.type, f.definedSize, f.autoIncrement);
        list->addColumn(&column);
    }
    AdoCatalog catalog(connection);
    // Only primary keys are marked on this path; foreign and unique keys are added from the
    // catalogue in getWDOXColumnListFromADOX.
    list->setKeyTypeToColumns(Ado::adKeyPrimary, catalog.primaryKeyColumns(tableName));
    return list;
}

// Reads the columns twice, from an empty query and from the catalogue. The catalogue supplies the
// keys and the query supplies the order. Where the catalogue does not know the table, or the two
// readings disagree, the query's list is returned.
std::shared_ptr<clsWDOXColumnList> clsWDOXCatalog::getWDOXColumnListFromADOX(const QString& tableName, int tableType)
{
    WDOWaitPointer wait;
    // For these two types there is no column list at all, so callers must expect null.
    if (tableType == ttProcedure || tableType == ttOtherQuery)
        return nullptr;
    auto fromRecordset = getWDOXColumnListFromRecordset(tableName, tableType);
    if (!isCatalogAvailable())
        return fromRecordset;
    AdoCatalog catalog(getActiveSchema()->getActiveConnection()->getAdoConnection());
    const QString stored = catalog.findTable(tableName);
    if (stored.isEmpty() || tableType == ttFunction)
        return fromRecordset;
    const QList<AdoColumnInfo> columns = catalog.columns(stored);
    if (columns.isEmpty())
        return fromRecordset;
    auto list = std::make_shared<clsWDOXColumnList>();
    for (const AdoColumnInfo& c : columns) {
        if (!modWDO::doesColumnTypeMatchKind(c.type, c.definedSize, kColumnKindAll)) continue;
        clsWDOXColumn column;
        column.setFromFieldInfo(c.name, c.type, c.definedSize, c.autoIncrement);
        list->addColumn(&column);
    }
    if (fromRecordset) {
        if (list->getNumberOfColumns() != fromRecordset->getNumberOfColumns())
            return fromRecordset;
        // Puts the catalogue's columns in the query's order. If the query gives Id, Name, City and
        // the catalogue City, Id, Name, the result is Id, Name, City. A name without a counterpart
        // makes the reordered list shorter, and then the query's list is used.
        auto ordered = list->getColumnListForColumnNames(fromRecordset->getColumnNames());
        if (!ordered || ordered->getNumberOfColumns() != list->getNumberOfColumns())
            return fromRecordset;
        list = ordered;
    }
    const QList<AdoKeyInfo> keys = catalog.keys(stored);
    // Keys are applied by type and not in catalogue order, so for a column in several keys the
    // primary key is set first and the unique key last.
    for (int keyType : {Ado::adKeyPrimary, Ado::adKeyForeign, Ado::adKeyUnique})
        for (const AdoKeyInfo& k : keys)
            if (k.type == keyType)
                list->setKeyTypeToColumns(keyType, k.columns);
    return list;
}

// Builds the entries for both public methods. A null list gives an empty result in which
// selectFirstWhenNone is not set here.
BoxEntries clsWDOXCatalog::tableNameEntries(const clsWDOXTableList* tables, const QString& selected,
                                            bool withCategory, int dbType, bool testListed)
{
    BoxEntries out;
    if (!tables)
        return out;
    for (const auto& table : tables->tables()) {
        const QString name = table->getTableName();
        if (!modWDOTableSources::isTableVisible(name, dbType)) continue;
        // Tested only for the general list; a caller that names a table type gets its tables even
        // if that type is not normally listed for users.
        if (testListed && !TableTypeUtilities::isTableTypeListedForUsers(table->getTableType())) continue;
        const int category = TableTypeUtilities::getCategoryOfTableType(table->getTableType());
        const QString text = withCategory ? modWDOTableSources::addTableTypePrefix(name, category) : name;
        // The index is the number of entries added so far, so skipped tables do not count: if the
        // second of three tables is hidden and the third is selected, the index is 1. The
        // comparison uses the bare name, without the category prefix.
        if (name.compare(selected, Qt::CaseInsensitive) == 0) out.selectIndex = int(out.entries.size());
        out.entries.append({text, category});
    }
    out.selectFirstWhenNone = true;
    return out;
}

BoxEntries clsWDOXCatalog::getTableNameEntries(const QString& selected, bool withCategory, int dbType)
{
    // This local pointer keeps the list alive while its raw pointer is in use below.
    const auto tables = getWDOXTableList();
    return tableNameEntries(tables.get(), selected, withCategory, dbType, true);
}

BoxEntries clsWDOXCatalog::getTableNamesForTableTypeEntries(int tableType, const QString& selected, bool withCategory,
                                                            int dbType)
{
    const auto tables = getWDOXTableList();
    if (!tables) return {};
    const auto ofType = tables->getWDOXTableListForTableType(tableType);
    return tableNameEntries(ofType.get(), selected, withCategory, dbType, false);
}

// ---- structure edits: test, announce, change, drop the caches, tell --------------------------

bool clsWDOXCatalog::addADOXTable(const QString& table_name_, const clsWDOXColumnList* columns_)
{
    if (!columns_ || !isCatalogAvailable() || table_name_.isEmpty())
        return false;
    // All definitions are gathered before eveFree is raised. One column without a definition ends
    // the call with no event, no error text and no change to the database.
    QList<AdoColumnInfo> columns;
    for (const auto& c : columns_->columns()) {
        const auto definition = c->getADOXColumn(true);
        if (!definition)
            return false;
        columns << toColumnInfo(*definition);
    }
    eveFree.raise();
    auto catalog = getActiveSchema()->getAdoCatalog();
    if (!catalog || !catalog->createTable(table_name_, columns)) {
        // Without a catalogue object there is no description to pass on, but eveError is still
        // raised, with an empty text.
        raiseError(catalog ? catalog->errorDescription() : QString());
        return false;
    }
    // Cleared before the event, so that a handler asking for the table list gets a new reading
    // that includes the table.
    clearCache();
    eveTableAdded.raise(table_name_);
    return true;
}

bool clsWDOXCatalog::addTable(const QString& table_name_)
{
    // The trimmed name is used for both the table and the event: " Orders " is created and
    // announced as "Orders".
    const QString name = table_name_.trimmed();
    if (!isCatalogAvailable() || name.isEmpty())
        return false;
    eveFree.raise();
    auto catalog = getActiveSchema()->getAdoCatalog();
    if (!catalog || !catalog->createTable(name)) {
        raiseError(catalog ? catalog->errorDescription() : QString());
        return false;
    }
    clearCache();
    eveTableAdded.raise(name);
    return true;
}

bool clsWDOXCatalog::editTable(const QString& oldName, const QString& newName)
{
    if (!isCatalogAvailable())
        return false;
    auto catalog = getActiveSchema()->getAdoCatalog();
    // An unknown table is turned away before eveFree, without an error message. The other edits
    // leave that case to the engine.
    if (!catalog || !catalog->tableExists(oldName))
        return false;
    eveFree.raise();
    if (!catalog->renameTable(catalog->findTable(oldName), newName)) {
        raiseError(catalog->errorDescription());
        return false;
    }
    clearCache();
    eveTableRenamed.raise(oldName, newName);
    return true;
}

bool clsWDOXCatalog::deleteTable(const QString& table_name_)
{
    if (!isCatalogAvailable())
        return false;
    auto catalog = getActiveSchema()->getAdoCatalog();
    eveFree.raise();
    const QString stored = catalog ? catalog->findTable(table_name_) : QString();
    // Prefers the name as the catalogue has it. If the table is not found, the given name is tried
    // anyway, so that the engine's own error description can be reported.
    if (!catalog || !catalog->dropTable(stored.isEmpty() ? table_name_ : stored)) {
        raiseError(catalog ? catalog->errorDescription() : QString());
        return false;
    }
    clearCache();
    eveTableDeleted.raise(table_name_);
    return true;
}

bool clsWDOXCatalog::addColumn(const QString& table_name_, clsWDOXColumn* wdox_column_)
{
    if (!isCatalogAvailable() || !wdox_column_)
        return false;
    const auto definition = wdox_column_->getADOXColumn(true);
    if (!definition)
        return false;
    // A local copy that the later steps share: the add call, the search for a key and the type
    // handed back to the caller's column.
    AdoColumnInfo column = toColumnInfo(*definition);
    eveFree.raise();
    auto catalog = getActiveSchema()->getAdoCatalog();
    const QString stored = catalog ? catalog->findTable(table_name_) : QString();
    const QString table = stored.isEmpty() ? table_name_ : stored;
    if (!catalog || !catalog->addColumn(table, column)) {
        raiseError(catalog ? catalog->errorDescription() : QString());
        return false;
    }
    // A key is a separate second step, as it refers to a column that must already exist. Not every
    // new column needs one.
    if (const auto key = AdoConnectionUtilities::getKeyForNewColumn(table, column)) {
        if (!catalog->addKey(table, *key)) {
            raiseError(catalog->errorDescription());
            return false;
        }
    }
    // The caller's object takes the type from the record used for the add, so both agree before
    // eveColumnAdded is raised.
    wdox_column_->setColumnType(column.type);
    clearCache();
    eveColumnAdded.raise(table_name_, wdox_column_->getColumnName());
    return true;
}

// Mind the order of the arguments: the column names come first and the table last, while
// eveColumnRenamed passes the table first. All are strings, so the compiler will not notice a
// swap.
bool clsWDOXCatalog::editColumn(const QString& oldName, const QString& newName, const QString& table_name_)
{
    if (!isCatalogAvailable() || table_name_.isEmpty())
        return false;
    eveFree.raise();
    auto catalog = getActiveSchema()->getAdoCatalog();
    const QString stored = catalog ? catalog->findTable(table_name_) : QString();
    if (!catalog || !catalog->renameColumn(stored.isEmpty() ? table_name_ : stored, oldName, newName)) {
        raiseError(catalog ? catalog->errorDescription() : QString());
        return false;
    }
    clearCache();
    eveColumnRenamed.raise(table_name_, oldName, newName);
    return true;
}

bool clsWDOXCatalog::deleteColumn(const QString& column_name_, const QString& table_name_)
{
    if (!isCatalogAvailable() || table_name_.isEmpty())
        return false;
    eveFree.raise();
    auto catalog = getActiveSchema()->getAdoCatalog();
    const QString stored = catalog ? catalog->findTable(table_name_) : QString();
    if (!catalog || !catalog->dropColumn(stored.isEmpty() ? table_name_ : stored, column_name_)) {
        raiseError(catalog ? catalog->errorDescription() : QString());
        return false;
    }
    clearCache();
    // Carries the table name as the caller wrote it, which may differ from the stored name used
    // for the change.
    eveColumnDeleted.raise(table_name_, column_name_);
    return true;
}
