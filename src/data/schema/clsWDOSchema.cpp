/*
 * Answers questions about tables and columns by name, trying the user's joins before the
 * catalogue. The constructor hooks the schema into the catalogue's events and raises its own in
 * turn, carrying renames into the joins first. Synchronizing runs in a fixed order: engine
 * catalogue, catalogue, literals, joins. It ends by comparing the result with a snapshot of the
 * last run, which decides whether eveModified is raised.
 */
#include "data/schema/clsWDOSchema.h"

#include "base/modCLShare.h"
#include "data/core/clsWDOConnection.h"
#include "data/core/clsWDOXCatalog.h"
#include "data/kinds/HelperUtilities.h"
#include "data/query/clsWDOSchemaJoinList.h"
#include "data/query/modWDOTableSources.h"
#include "platform/TaggedTextSerializer.h"
#include "platform/recordset/clsEventLock.h"

#include <exception>

clsWDOSchema::clsWDOSchema()
    : m_catalog(std::make_shared<clsWDOXCatalog>()), m_joinSources(std::make_shared<clsWDOSchemaJoinList>())
{
    m_catalogGetActiveSchema = m_catalog->eveGetActiveSchema.connectScoped([this](clsWDOSchema*& schema) { schema = this; });
    // The text is stored before the event goes out, so a listener can already fetch it with
    // peekErrorMessage or readErrorMessage.
    m_catalogError = m_catalog->eveError.connectScoped([this](const QString& text) {
        m_error = text;
        eveError.raise(text);
    });
    m_catalogFree = m_catalog->eveFree.connectScoped([this]() { eveFree.raise(); });
    m_catalogTableAdded = m_catalog->eveTableAdded.connectScoped([this](const QString& table) { eveTableAdded.raise(table); });
    m_catalogTableDeleted =
        m_catalog->eveTableDeleted.connectScoped([this](const QString& table) { eveTableDeleted.raise(table); });
    // The joins take the new name before the event is passed on, so listeners that look at them
    // find the renamed table.
    m_catalogTableRenamed = m_catalog->eveTableRenamed.connectScoped([this](const QString& oldName, const QString& newName) {
        if (m_joinSources)
            m_joinSources->renameTable(oldName, newName);
        eveTableRenamed.raise(oldName, newName);
    });
    m_catalogColumnAdded =
        m_catalog->eveColumnAdded.connectScoped([this](const QString& t, const QString& c) { eveColumnAdded.raise(t, c); });
    m_catalogColumnDeleted =
        m_catalog->eveColumnDeleted.connectScoped([this](const QString& t, const QString& c) { eveColumnDeleted.raise(t, c); });
    m_catalogColumnRenamed = m_catalog->eveColumnRenamed.connectScoped(
        [this](const QString& table, const QString& oldName, const QString& newName) {
            if (m_joinSources)
                m_joinSources->renameColumn(table, oldName, newName);
            eveColumnRenamed.raise(table, oldName, newName);
        });
}

clsWDOSchema::~clsWDOSchema() = default;

clsWDOConnection* clsWDOSchema::getActiveConnection() const
{
    clsWDOConnection* connection = nullptr;
    // The listener fills in the pointer through the reference. With nobody connected it stays
    // null, so callers must test the result.
    eveGetActiveConnection.raise(connection);
    return connection;
}

// Lets go of the engine catalogue but keeps m_catalog and its table descriptions.
// isCatalogConnected is false until a new engine catalogue is set.
void clsWDOSchema::resetCatalog() { m_adoCatalog.reset(); }

void clsWDOSchema::setJoinSources(const clsWDOSchemaJoinList* joins)
{
    const clsWDOSchemaJoinList empty;
    // The content is replaced inside the existing list, so holders of the pointer from
    // getJoinSources keep seeing the current joins.
    m_joinSources->assignObject(joins ? joins : &empty);
}

void clsWDOSchema::setCatalog(const clsWDOXCatalog* catalog) { m_catalog->assignObject(catalog); }

void clsWDOSchema::setLiterals(const clsWDOLiterals* literals)
{
    const clsWDOLiterals fresh;
    m_literals.assignObject(literals ? literals : &fresh);
}

std::shared_ptr<AdoCatalog> clsWDOSchema::getAdoCatalog() const
{
    clsWDOConnection* connection = getActiveConnection();
    if (!connection || !connection->isConnectionOpen())
        return nullptr;
    // The stored catalogue counts only while it is bound to the connection now active. Otherwise
    // each call builds a new one and does not store it, so two calls can return different objects.
    if (m_adoCatalog && m_adoCatalog->activeConnection() == connection->getAdoConnection())
        return m_adoCatalog;
    return std::make_shared<AdoCatalog>(connection->getAdoConnection());
}

bool clsWDOSchema::isTableAJoin(const QString& name) const
{
    return TableTypeUtilities::isJoinNameCandidate(name) && m_joinSources && m_joinSources->doesJoinExist(name);
}

// A join passes the catalogue's tables on to the join itself, and the result is null when the join
// cannot be fetched. For other names the list is built here.
std::shared_ptr<clsWDOXTableList> clsWDOSchema::getWDOXTableList(const QString& tableName)
{
    auto catalogTables = m_catalog->getWDOXTableList();
    if (isTableAJoin(tableName)) {
        auto join = m_joinSources->getJoinByName(tableName);
        return join ? join->getWDOXTableList(catalogTables.get()) : nullptr;
    }
    auto tables = std::make_shared<clsWDOXTableList>();
    if (catalogTables)
        tables->addTable(catalogTables->getTable(tableName).get());
    return tables;
}

clsWDOXColumnList::Ptr clsWDOSchema::getWDOXColumnList(const QString& tableName, bool prefixTableNames)
{
    auto tables = getWDOXTableList(tableName);
    if (!tables)
        return nullptr;
    bool prefix = prefixTableNames;
    return tables->getWDOXColumnList(this, prefix);
}

// Fills the box from the catalogue alone for the table categories, and otherwise appends the joins
// behind whatever tables were listed. The selected name is sorted into either the table or the
// join role, never both.
BoxEntries clsWDOSchema::getTablesForCategoryEntries(int category, const QString& selectedName, int dbType)
{
    const bool joinSelected = isTableAJoin(selectedName);
    const QString selectedTable = joinSelected ? QString() : selectedName;
    const QString selectedJoin = joinSelected ? selectedName : QString();
    if (category >= tcatTables && category <= tcatStoredQueries)
        return m_catalog->getTableNamesForTableTypeEntries(TableTypeUtilities::getTableTypeOfCategory(category),
                                                           selectedTable, false, dbType);
    // The joins follow the tables; a chosen join wins over a chosen table.
    BoxEntries out =
        category == tcatCustomJoins ? BoxEntries() : m_catalog->getTableNameEntries(selectedTable, true, dbType);
    for (int i = 1; i <= m_joinSources->getNumberOfJoins(); ++i) {
        auto desc = m_joinSources->getJoinItemDescAtIndex(i);
        if (!desc)
            continue;
        const QString name = desc->getName();
        // The index is taken before the append, so it is the place this join is about to get:
        // after 5 tables the first join has index 5.
        if (!selectedJoin.isEmpty() && name.compare(selectedJoin, Qt::CaseInsensitive) == 0)
            out.selectIndex = int(out.entries.size());
        const QString shown =
            category == tcatCustomJoins ? name : modWDOTableSources::addTableTypePrefix(name, tcatCustomJoins);
        out.entries.append({shown, tcatCustomJoins});
    }
    out.selectFirstWhenNone = true;
    return out;
}

BoxEntries clsWDOSchema::getAsciiColumnsForTableEntries(const QString& selectedColumn, const QString& tableName)
{
    auto columns = getWDOXColumnList(tableName, false);
    // An unknown join yields no column list; an empty one takes its place so the box still gets
    // its empty item.
    auto ascii = columns ? columns->getAsciiColumnList() : std::make_shared<clsWDOXColumnList>();
    BoxEntries out;
    out.entries.append({QString(), QVariant()});
    for (const auto& column : ascii->columns())
        out.entries.append({column->getColumnName(), column->getColumnType()});
    out.selectIndex = 0;
    if (!selectedColumn.isEmpty()) {
        // Starting from -1 keeps a missing column from falling back to the empty item. With
        // columns Name and City, "city" gives index 2, because the empty item holds index 0.
        out.selectIndex = -1;
        for (int i = 0; i < out.entries.size(); ++i)
            if (out.entries[i].text.compare(selectedColumn, Qt::CaseInsensitive) == 0) {
                out.selectIndex = i;
                break;
            }
    }
    return out;
}

bool clsWDOSchema::doesTableExist(const QString& name)
{
    if (name.trimmed().isEmpty())
        return false;
    if (isTableAJoin(name))
        return true;
    auto tables = m_catalog->getWDOXTableList();
    return tables && tables->doesTableExist(name);
}

// Blank and unknown names also come back as tcatTables, so the answer does not prove that the
// table exists; doesTableExist tells that.
int clsWDOSchema::getTableTypeCategory(const QString& name)
{
    if (name.trimmed().isEmpty())
        return tcatTables;
    if (isTableAJoin(name))
        return tcatCustomJoins;
    auto tables = m_catalog->getWDOXTableList();
    auto table = tables ? tables->getTable(name) : nullptr;
    return table ? TableTypeUtilities::getCategoryOfTableType(table->getTableType()) : tcatTables;
}

bool clsWDOSchema::containsTables()
{
    return m_catalog->containsTables() || m_joinSources->containsJoins();
}

// Compares joins and literals but not the catalogue, so a change of tables alone does not count as
// a difference in synchronize.
bool clsWDOSchema::isSameAs(const clsWDOSchema* schema) const
{
    return schema && m_joinSources->isSameAs(schema->m_joinSources.get()) && m_literals.isSameAs(&schema->m_literals);
}

// Reading takes the message away, so a second call returns an empty text; peekErrorMessage leaves
// it in place.
QString clsWDOSchema::readErrorMessage()
{
    const QString text = m_error;
    m_error.clear();
    return text;
}

// The engine catalogue, the last error and the snapshot are not taken over; they stay with each
// schema.
void clsWDOSchema::assignObject(const clsWDOSchema* schema)
{
    if (!schema || schema == this)
        return;
    setJoinSources(schema->m_joinSources.get());
    setAutoUpdate(schema->m_autoUpdate);
    setCatalog(schema->m_catalog.get());
    setLiterals(&schema->m_literals);
}

bool clsWDOSchema::synchronizeCatalog()
{
    clsWDOConnection* connection = getActiveConnection();
    if (!connection || !connection->isConnectionOpen())
        return false;
    // Stored before the catalogue synchronizes, so getAdoCatalog hands out this same object during
    // that step.
    m_adoCatalog = std::make_shared<AdoCatalog>(connection->getAdoConnection());
    m_catalog->synchronize();
    return true;
}

bool clsWDOSchema::isCatalogConnected() const
{
    clsWDOConnection* connection = getActiveConnection();
    return connection && connection->isConnectionOpen() && m_adoCatalog && m_adoCatalog->activeConnection();
}

// Must follow synchronizeCatalog, because the joins are matched against the catalogue's table
// list. Without a connected catalogue the literals keep their present values.
bool clsWDOSchema::synchronizeComponents()
{
    if (isCatalogConnected())
        m_literals.synchronize(getActiveConnection());
    m_joinSources->synchronize(this, m_catalog->getWDOXTableList().get());
    return true;
}

bool clsWDOSchema::synchronize()
{
    if (m_busy.isBusy())
        return false;
    // Held until the function returns, including while eveModified is raised, so a listener that
    // calls synchronize again gets false instead of a nested run.
    clsEventLock lock(m_busy);
    if (!synchronizeCatalog() || !synchronizeComponents())
        return false;
    // The first successful run has no snapshot and therefore raises eveModified. A second run with
    // equal joins and literals returns true without raising it.
    if (m_lastSynchronized && isSimilarAs(m_lastSynchronized.get()))
        return true;
    if (!m_lastSynchronized)
        m_lastSynchronized = std::make_unique<clsWDOSchema>();
    // The snapshot is brought up to date before the event, so the next run compares against the
    // state just announced.
    m_lastSynchronized->assignObject(this);
    eveModified.raise();
    return true;
}

void clsWDOSchema::readObject(const QString& text)
{
    if (text.isEmpty())
        return;
    // The join list finds its own blocks inside the schema's text.
    m_joinSources->readObject(text);
}

// Writes the joins only; catalogue and literals are filled again from the connection by
// synchronize.
QString clsWDOSchema::writeObject() const
{
    return TaggedTextSerializer::instance().writeBlock(getSaveTag(), m_joinSources->writeObject());
}
