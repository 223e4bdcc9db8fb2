/*
 * Turns a described query (command type, text, select statement, options and parameters) into an
 * engine command and keeps it in step with a connection that it does not own. The main path is
 * synchronizeCommand: it checks connection, text and parameters in that order, and when the
 * content differs from the copy applied last, it refills the engine command, stores a new copy and
 * announces the change. Renames and the freeing of the connection arrive as events. Table and
 * column lists are built on demand and cached until a change drops them. Filters and sorts are
 * tried out on a second, scratch instance.
 */
#include "data/session/clsWDOCommand.h"

#include "base/modCLShare.h"
#include "data/core/clsWDOConnection.h"
#include "data/core/clsWDOXCatalog.h"
#include "data/query/clsWDOLiterals.h"
#include "data/query/clsWDOSchemaJoinList.h"
#include "data/query/clsWDOSort.h"
#include "data/query/modWDO.h"
#include "data/query/modWDOQueryUtil.h"
#include "data/query/modWDOTableSources.h"
#include "data/schema/clsWDOSchema.h"
#include "data/schema/clsWDOXColumnList.h"
#include "data/schema/clsWDOXTableList.h"
#include "platform/TaggedTextSerializer.h"
#include "platform/recordset/AdoRecordset.h"
#include "platform/recordset/AdoSqlText.h"
#include "platform/recordset/clsEventLock.h"
#include "text/modL10.h"

#include <QSqlQuery>

clsWDOCommand::clsWDOCommand() { initializeObject(); }

// Listeners are told first, while the statement and the connection can still be reached; only then
// are the parts taken down.
clsWDOCommand::~clsWDOCommand()
{
    eveDestroying.raise();
    destroyObject();
}

void clsWDOCommand::initializeObject()
{
    m_commandType = cmdSelectStatement;
    m_commandString.clear();
    m_selectStatement = std::make_shared<clsWDOSelectStatement>();
    // Has to follow the creation of the statement, since each new statement starts without a way
    // back to this command.
    wireSelectStatement();
    m_options = std::make_unique<clsWDOCommandOptions>();
    m_parameters = std::make_unique<clsWDOParameterList>();
    m_adoCommand = AdoCommand();
    m_appliedCopy.reset();
    clearCachedLists();
}

// The request captures this as a bare pointer, so it must be taken back before the command dies or
// lets go of the statement; destroyObject and clearHistory do that.
void clsWDOCommand::wireSelectStatement()
{
    // The statement asks its holder for the active command; this command answers with itself.
    m_selectStatement->setActiveCommandRequest([this]() -> infWDOActiveCommand* { return this; });
}

void clsWDOCommand::destroyObject()
{
    // The applied copy is a command of its own with its own subscriptions to the same connection,
    // so it goes while the connection is still attached.
    m_appliedCopy.reset();
    // The statement is shared and may outlive this command if someone else holds it; an emptied
    // request keeps it from calling into a dead object.
    if (m_selectStatement)
        m_selectStatement->setActiveCommandRequest({});
    disconnectConnectionEvents();
    m_connection = nullptr;
}

// Copies the content into the held statement instead of swapping the object, so pointers handed
// out earlier and the wiring stay valid. None gives the content of a fresh statement.
void clsWDOCommand::setSelectStatement(const clsWDOSelectStatement* select_statement_)
{
    const clsWDOSelectStatement fresh;
    m_selectStatement->assignObject(select_statement_ ? select_statement_ : &fresh);
}

// None puts the options back to those of a fresh object; the held object itself stays.
void clsWDOCommand::setCommandOptions(const clsWDOCommandOptions* command_options_)
{
    const clsWDOCommandOptions fresh;
    m_options->assignObject(command_options_ ? command_options_ : &fresh);
}

void clsWDOCommand::setParameterList(const clsWDOParameterList* parameter_list_)
{
    m_parameters->assignObject(parameter_list_);
}

// Only stores the pointer and moves the subscriptions. The engine command gets the new connection
// later, in applyConnectionToADOCommand.
void clsWDOCommand::setActiveConnection(clsWDOConnection* connection_)
{
    if (connection_ == m_connection)
        return;
    // Must run while m_connection still names the old connection's subscriptions, so that its
    // renames no longer reach this command.
    disconnectConnectionEvents();
    m_connection = connection_;
    connectConnectionEvents();
}

void clsWDOCommand::connectConnectionEvents()
{
    if (!m_connection)
        return;
    m_connectionFree = m_connection->eveFree.connectScoped([this] { active_connection_eveFree(); });
    m_connectionTableRenamed = m_connection->eveTableRenamed.connectScoped(
        [this](const QString& o, const QString& n) { active_connection_eveTableRenamed(o, n); });
    m_connectionColumnRenamed = m_connection->eveColumnRenamed.connectScoped(
        [this](const QString& t, const QString& o, const QString& n) { active_connection_eveColumnRenamed(t, o, n); });
    // The pointer is not owned, so it is cleared when the connection dies; from then on the
    // command behaves as if it had none.
    m_connectionDestroying = m_connection->eveDestroying.connectScoped([this] {
        disconnectConnectionEvents();
        m_connection = nullptr;
    });
}

void clsWDOCommand::disconnectConnectionEvents()
{
    m_connectionFree.reset();
    m_connectionTableRenamed.reset();
    m_connectionColumnRenamed.reset();
    m_connectionDestroying.reset();
}

clsWDOSchema* clsWDOCommand::getActiveSchema() const { return m_connection ? m_connection->getSchema() : nullptr; }

// Gives the schema's literals widened by the names that hold a dot, or none without a schema.
// Collecting those names needs the column list, which may ask for the literals again;
// m_namingLiterals lets such a nested call have the schema's literals unchanged instead of
// starting over. The result points to a member that the next call fills anew, so don't keep it.
const clsWDOLiterals* clsWDOCommand::getActiveLiterals() const
{
    const clsWDOSchema* schema = getActiveSchema();
    const clsWDOLiterals* literals = schema ? schema->getLiterals() : nullptr;
    if (!literals || m_namingLiterals)
        return literals;
    // Column and table names that hold a dot ("First.Name") are one identifier each, never
    // split into table and column.
    m_namingLiterals = true;
    // Starts from the names the literals already hold, because setWholeNames gets the complete set
    // at the end.
    QSet<QString> whole = literals->getWholeNames();
    // Asking for the names leaves the cached lists as they were.
    const auto cachedTables = m_cachedTables;
    const auto cachedColumns = m_cachedColumns;
    const auto columns = getWDOXColumnList();
    m_cachedTables = cachedTables;
    m_cachedColumns = cachedColumns;
    if (columns) {
        for (const auto& column : columns->columns()) {
            const QString table = column->getQualifyingTableName();
            const QString name = column->getColumnName();
            // A column with a table carries it in front of its name, so the table and one dot are
            // cut off. With table "Orders" and name "Orders.First.Name", mid(7) leaves
            // "First.Name", which holds a dot and is kept as one identifier; "Orders.City" leaves
            // "City", which needs no entry.
            const QString bare = table.isEmpty() ? name : name.mid(table.size() + 1);
            if (bare.contains(u'.'))
                whole.insert(bare);
            if (table.contains(u'.'))
                whole.insert(table);
        }
    }
    m_namingLiterals = false;
    // Works on a copy, so the schema's own literals stay as they are. The names are set after the
    // assignment, which could otherwise overwrite them.
    m_namedLiterals.assignObject(literals);
    m_namedLiterals.setWholeNames(whole);
    return &m_namedLiterals;
}

clsWDOSchemaJoinList* clsWDOCommand::getActiveJoinSources() const
{
    const clsWDOSchema* schema = getActiveSchema();
    return schema ? schema->getJoinSources().get() : nullptr;
}

std::shared_ptr<clsWDOXTableList> clsWDOCommand::getCatalogTableList() const
{
    const clsWDOSchema* schema = getActiveSchema();
    if (!schema || !schema->getCatalog())
        return nullptr;
    return schema->getCatalog()->getWDOXTableList();
}

// Without a connection or an active address the sample database's type is the answer, so callers
// get a usable type in every case.
int clsWDOCommand::getActiveDBType() const
{
    return m_connection && m_connection->getActiveAddress() ? m_connection->getActiveAddress()->getDBType()
                                                             : dskSampleDatabase;
}

// Reading uses the message up: a second call returns an empty text until a new error is set.
QString clsWDOCommand::readErrorMessage()
{
    const QString text = m_error;
    m_error.clear();
    return text;
}

void clsWDOCommand::setErrorMessage(const QString& text)
{
    // Stored before the event is raised, so a listener can already read it from the command.
    m_error = text;
    eveError.raise(text);
}

// The next request builds the lists anew. Callers that still hold a shared pointer keep the old
// list, not a refreshed one.
void clsWDOCommand::clearCachedLists()
{
    m_cachedTables.reset();
    m_cachedColumns.reset();
}

// ---- linked table

namespace {
bool schemaKnowsJoin(clsWDOSchemaJoinList* joins, const QString& name)
{
    return joins && joins->doesJoinExist(name);
}
} // namespace

// Points the statement at one source and picks the matching kind of table choice. With an open
// connection the name is checked against the schema's joins and the catalog, and a blank or
// unknown one gives way to the first catalog table. Without one, the name is taken unchecked as a
// table list entry.
void clsWDOCommand::setLinkedTable(const QString& table_name_)
{
    QString name = table_name_;
    int choice = tcTableList;
    // Tries to bring up a closed connection; whether that worked is judged by the isConnectionOpen
    // test that follows, not by the result of this call.
    if (m_connection && !m_connection->isConnectionOpen()) {
        bool unused = false;
        m_connection->synchronizeConnection(unused);
    }
    if (m_connection && m_connection->isConnectionOpen()) {
        const auto catalog = getCatalogTableList();
        clsWDOSchemaJoinList* joins = getActiveJoinSources();
        const bool known = !name.trimmed().isEmpty()
                           && (schemaKnowsJoin(joins, name) || (catalog && catalog->doesTableExist(name)));
        const auto address = m_connection->getActiveAddress();
        const int kind = address ? address->getDBType() : dskSampleDatabase;
        // For a flat file database the given name is replaced even when it is known: the catalog's
        // first table is used.
        if (!known || (address && address->isFlatFileDatabase())) {
            name = catalog ? catalog->getFirstTableName() : QString();
            name = modWDOTableSources::getVisibleTableName(name, kind);
        }
        // The join test comes first, so a schema join stays a join even when the database is of
        // the text kind.
        if (schemaKnowsJoin(joins, name))
            choice = tcSchemaJoin;
        else if (kind == dskText)
            choice = tcTableText;
    }
    auto tableChoice = m_selectStatement->getSelectTableChoice();
    // Joins and text tables are kept as a single string, everything else as a list; getLinkedTable
    // reads them back by the same split. An empty name becomes an empty list rather than a list
    // with one empty entry.
    if (choice == tcSchemaJoin || choice == tcTableText) {
        tableChoice->setTableChoice(choice);
        tableChoice->setTableString(name);
    } else {
        tableChoice->setTableChoice(tcTableList);
        tableChoice->setTableList(name.isEmpty() ? QStringList() : QStringList{name});
    }
    // The cached columns were worked out for the former table.
    m_cachedColumns.reset();
}

QString clsWDOCommand::getLinkedTable() const
{
    const auto tableChoice = m_selectStatement->getSelectTableChoice();
    if (tableChoice->getTableChoice() == tcTableList)
        return tableChoice->getTableList().isEmpty() ? QString() : tableChoice->getTableList().first();
    return tableChoice->getTableString();
}

void clsWDOCommand::setLinkedTablePrimaryKey(const QString& column_name_)
{
    m_selectStatement->getSelectTableChoice()->setPrimaryKey(column_name_);
}

QString clsWDOCommand::getLinkedTablePrimaryKey() const { return m_selectStatement->getSelectTableChoice()->getPrimaryKey(); }

QString clsWDOCommand::getLinkedTableNameWithCategory() const
{
    // A join wins over a catalog table of the same name, and a name found nowhere counts as a
    // table. The type test relies on the order of the enum: every type from ttFunction upward is
    // shown as a stored query, so the place of a new type decides its category.
    const QString name = getLinkedTable();
    int category = tcatTables;
    if (schemaKnowsJoin(getActiveJoinSources(), name)) {
        category = tcatCustomJoins;
    } else if (const auto catalog = getCatalogTableList()) {
        if (const auto table = catalog->getTable(name))
            category = table->getTableType() == ttView ? tcatViews
                       : table->getTableType() >= ttFunction ? tcatStoredQueries : tcatTables;
    }
    return modWDOTableSources::addTableTypePrefix(name, category);
}

// Setting the name to itself runs the checks of setLinkedTable again: if the table has since
// vanished from the catalog, the first table takes its place.
void clsWDOCommand::refreshLinkedTable() { setLinkedTable(getLinkedTable()); }

// ---- filter, renames, lists

bool clsWDOCommand::isFilterOn() const { return m_commandType == cmdSelectStatement && m_selectStatement->isFilterOn(); }

bool clsWDOCommand::clearFilter() { return m_commandType == cmdSelectStatement ? m_selectStatement->clearFilter() : false; }

// The command string is an object name only for tables and stored queries; SQL text and file names
// are left alone. The statement is renamed whatever the type, so it is still right when the
// command is switched to it later.
void clsWDOCommand::renameTable(const QString& old_table_name_, const QString& new_table_name_)
{
    if ((m_commandType == cmdTable || m_commandType == cmdStoredQuery) && m_commandString.compare(old_table_name_, Qt::CaseInsensitive) == 0)
        m_commandString = new_table_name_;
    m_selectStatement->renameTable(old_table_name_, new_table_name_);
}

void clsWDOCommand::renameColumn(const QString& table_name_, const QString& old_column_name_,
                                 const QString& new_column_name_)
{
    m_selectStatement->renameColumn(table_name_, old_column_name_, new_column_name_);
}

// Filled at the first call and then reused. SQL text and file commands have no table list, so they
// return none. A missing result is not remembered: once a catalog is there, the next call tries
// again.
std::shared_ptr<clsWDOXTableList> clsWDOCommand::getWDOXTableList() const
{
    if (!m_cachedTables) {
        if (m_commandType == cmdTable || m_commandType == cmdStoredQuery) {
            clsWDOSchemaJoinList* joins = getActiveJoinSources();
            const auto catalog = getCatalogTableList();
            // The joins are asked before the catalog, so a join hides a table of the same name.
            if (const auto join = joins ? joins->getJoinByName(m_commandString) : nullptr) {
                m_cachedTables = join->getWDOXTableList(catalog.get());
            } else if (catalog) {
                m_cachedTables = catalog->getWDOXTableListForTableNames({m_commandString});
            }
        } else if (m_commandType == cmdSelectStatement) {
            m_cachedTables = m_selectStatement->getSelectTableChoice()->getWDOXTableList(m_selectStatement.get());
        }
    }
    return m_cachedTables;
}

std::shared_ptr<clsWDOXColumnList> clsWDOCommand::getWDOXColumnList() const
{
    // As with the tables, a missing result is tried again next time. For tables and stored queries
    // the columns come from the table list, and an empty table list gives no column list.
    if (!m_cachedColumns) {
        if (m_commandType == cmdTable || m_commandType == cmdStoredQuery) {
            const auto tables = getWDOXTableList();
            bool prefix = false;
            if (tables && tables->getNumberOfTables() > 0)
                m_cachedColumns = tables->getWDOXColumnList(getActiveSchema(), prefix);
        } else if (m_commandType == cmdSelectStatement) {
            m_cachedColumns = m_selectStatement->getSelectColumnChoice()->getWDOXColumnList(m_selectStatement.get());
        }
    }
    return m_cachedColumns;
}

// ---- text, engine command and execution

int clsWDOCommand::getADOCommandType() const
{
    // A select statement goes out as plain text because getADOCommandText has rendered it to SQL
    // by then. An unknown type gives 0.
    switch (m_commandType) {
    case cmdTable: return Ado::adCmdTable;
    case cmdStoredQuery: return Ado::adCmdStoredProc;
    case cmdSelectStatement: case cmdSQLText: return Ado::adCmdText;
    case cmdFile: return Ado::adCmdFile;
    default: return 0;
    }
}

// Rendering a select statement also fills the bound values that belong to its text. The other
// types return their string as it is and leave the bound values untouched. m_validationOnly is
// switched on by isFilterValid, on its scratch command.
QString clsWDOCommand::getADOCommandText(const clsWDOLiterals* literals_, clsWDOBoundValues* binds_) const
{
    if (m_commandType == cmdSelectStatement)
        return m_validationOnly ? m_selectStatement->getSQLQueryForValidation(literals_, binds_)
                                : m_selectStatement->getSQLQuery(literals_, binds_);
    return m_commandString;
}

QString clsWDOCommand::getADOCommandTextForComparison(const clsWDOLiterals* literals_) const
{
    if (m_commandType == cmdSelectStatement)
        return m_selectStatement->getSQLQueryForComparison(literals_);
    return m_commandString;
}

// The text is rendered first because that is what collects the values. The parameters of the
// previous text are then cleared and the new values appended in the order collected, so text and
// parameters must always be replaced together.
bool clsWDOCommand::applyCommandTextToADOCommand(AdoCommand* ado_command_, const clsWDOLiterals* literals_)
{
    if (!ado_command_)
        return false;
    clsWDOBoundValues binds;
    ado_command_->setCommandType(getADOCommandType());
    ado_command_->setCommandText(getADOCommandText(literals_, &binds));
    ado_command_->clearParameters();
    for (const QVariant& value : binds.values()) {
        AdoParameter p;
        p.value = value;
        ado_command_->appendParameter(p);
    }
    m_appliedFreeText = binds.hasFreeText();
    ado_command_->setHoldsUserText(m_appliedFreeText);
    return true;
}

bool clsWDOCommand::applyCommandOptionsToADOCommand(AdoCommand* ado_command_)
{
    return ado_command_ ? m_options->applyAttributesToADOCommand(ado_command_) : false;
}

// Only stored queries take their parameters from the list; for other types there is nothing to
// apply, which counts as success.
bool clsWDOCommand::applyParametersToADOCommand(AdoCommand* ado_command_)
{
    if (m_commandType != cmdStoredQuery)
        return true;
    if (!ado_command_ || !m_parameters)
        return false;
    return m_parameters->applyAttributesToADOCommand(ado_command_);
}

// Without a connection the engine command's connection is cleared, and that too counts as success.
bool clsWDOCommand::applyConnectionToADOCommand()
{
    const AdoConnectionPtr ado = m_connection ? m_connection->getAdoConnection() : nullptr;
    m_adoCommand.setActiveConnection(ado);
    // SQLite by itself folds the case of ASCII letters only, so the Unicode folding is put in
    // place on the open database before a statement runs there.
    if (ado && ado->isOpen() && ado->engine() == Ado::Engine::SQLite)
        modWDOQueryUtil::ensureUnicodeCaseFolding(ado->database());
    return true;
}

// All four steps run even if an early one fails, and only their joint result decides. The text
// must come before the parameters: it clears the engine command's parameter list and would wipe
// out those of a stored query.
bool clsWDOCommand::synchronizeADOCommand()
{
    const bool text = applyCommandTextToADOCommand(&m_adoCommand, getActiveLiterals());
    const bool options = applyCommandOptionsToADOCommand(&m_adoCommand);
    const bool parameters = applyParametersToADOCommand(&m_adoCommand);
    const bool connection = applyConnectionToADOCommand();
    if (!(text && options && parameters && connection))
        return false;
    // Only a complete update drops the cached lists; after a failure the old ones stay.
    clearCachedLists();
    return true;
}

bool clsWDOCommand::isSingleStatement(const QString& sql)
{
    return AdoSqlText::isSingleStatement(sql, AdoSqlText::allRules());
}

bool clsWDOCommand::runGuarded(const std::function<bool()>& work)
{
    // The engine command carries the mark of free text and runs such text through AdoGuardedSql
    // on every path that opens it (open, requery, counts, checks): nothing is left to add here.
    return work();
}

bool clsWDOCommand::executeNonQuery()
{
    const bool ok = runGuarded([this] { return m_adoCommand.executeNonQuery(); });
    // The engine's message is passed on only when there is one, so a failure without a text raises
    // no eveError and keeps the earlier message.
    if (!ok && !m_adoCommand.errorDescription().isEmpty())
        setErrorMessage(m_adoCommand.errorDescription());
    return ok;
}

// The test is a real execution, so a command that changes data changes it here too. The connection
// must already be open.
bool clsWDOCommand::canBeExecutedSuccessfully()
{
    if (!m_connection || !m_connection->isConnectionOpen())
        return false;
    synchronizeADOCommand();
    return executeNonQuery();
}

// ---- synchronisation

bool clsWDOCommand::synchronizeConnection()
{
    // A closed connection is not opened here; the failure ends synchronizeCommand at its first
    // step.
    if (!m_connection || !m_connection->isConnectionOpen())
        return false;
    applyConnectionToADOCommand();
    return true;
}

bool clsWDOCommand::synchronizeCommandText()
{
    switch (m_commandType) {
    case cmdSelectStatement:
        // Comes first, so the statement is synchronized against a table that has just been checked
        // with the catalog.
        refreshLinkedTable();
        return m_selectStatement->synchronize(getActiveSchema());
    // Free text and files name nothing that could be looked up in the catalog, so they pass
    // unchecked.
    case cmdSQLText: case cmdFile:
        return true;
    case cmdTable: case cmdStoredQuery: {
        const auto catalog = getCatalogTableList();
        return catalog && catalog->doesTableExist(m_commandString);
    }
    default:
        return false;
    }
}

bool clsWDOCommand::synchronizeParameterList()
{
    if (m_commandType == cmdStoredQuery) {
        const auto tables = getWDOXTableList();
        if (!tables)
            return false;
        const auto fresh = tables->getParameterList();
        return m_parameters->synchronize(fresh.get());
    }
    // Parameters left over from a time as a stored query are removed, as they would otherwise
    // count in comparisons and be saved along.
    m_parameters->clearParameters();
    return true;
}

// Without an applied copy the command counts as modified, so the first synchronization always
// fills the engine command.
bool clsWDOCommand::isCommandModified() const { return !m_appliedCopy || !isSimilarAs(m_appliedCopy.get()); }

void clsWDOCommand::storeAppliedCopy()
{
    if (!m_appliedCopy)
        m_appliedCopy = std::make_unique<clsWDOCommand>();
    // The assignment copies content but no connection, so that is set separately: the copy needs
    // its own way to the schema's literals to render a comparable text. Its own applied copy stays
    // empty, so no chain of copies builds up.
    m_appliedCopy->assignObject(this);
    m_appliedCopy->setActiveConnection(m_connection);
}

// A true result means the checks passed, not that something changed. modified_ is only ever set to
// true, so the caller must start it at false and can gather several calls in one flag.
bool clsWDOCommand::synchronizeCommand(bool& modified_)
{
    // Turns away a nested call, for instance from a listener to the change. While the lock is
    // held, renames reported by the connection are ignored as well.
    if (m_busy.isBusy())
        return false;
    clsEventLock lock(m_busy);
    if (!synchronizeConnection())
        return false;
    if (!synchronizeCommandText())
        return false;
    if (!synchronizeParameterList())
        return false;
    if (isCommandModified() && synchronizeADOCommand()) {
        // Stored before the announcement, so a listener that asks already finds the command
        // unmodified.
        storeAppliedCopy();
        notifyCommandChanged();
        modified_ = true;
    }
    return true;
}

// Gives each parameter of a stored query the value that stands at the place of its name. Names
// without a parameter are ignored; the first parameter without a value ends the call with false,
// and those before it keep their new values.
bool clsWDOCommand::setParameterValues(const QStringList& names_, const QVariantList& values_)
{
    if (m_commandType != cmdStoredQuery)
        return true;
    synchronizeParameterList();
    for (int i = 1; i <= m_parameters->getNumberOfParameters(); ++i) {
        const auto p = m_parameters->getParameterAtIndex(i);
        if (!p)
            continue;
        // Positions count from 1, so 0 means not found. With the names "From" and "To", a
        // parameter "to" matches at j = 1, gets position 2 and takes values_.at(1). Had only one
        // value been given, 2 > 1 would report it as missing.
        int position = 0;
        for (int j = 0; j < names_.size(); ++j)
            if (names_.at(j).compare(p->getName(), Qt::CaseInsensitive) == 0) {
                position = j + 1;
                break;
            }
        if (position <= 0 || position > values_.size()) {
            modCLShare::reportError(QStringLiteral("clsWDOCommand.setParameterValues"), modCLShare::kErrRuntime,
                                    QStringLiteral("No value for the parameter ") + p->getName());
            return false;
        }
        p->setValue(values_.at(position - 1));
    }
    return true;
}

// ---- comparison and validation

bool clsWDOCommand::isSameAs(const clsWDOCommand* command_) const
{
    if (!command_)
        return false;
    // Each side renders its text with its own literals. The rendered text is compared without
    // regard to case, the command string exactly: for SQL text, "select 1" and "SELECT 1"
    // therefore differ. Connection, cached lists and error message play no part.
    return command_->m_commandType == m_commandType && command_->m_commandString == m_commandString
           && getADOCommandTextForComparison(getActiveLiterals())
                      .compare(command_->getADOCommandTextForComparison(command_->getActiveLiterals()),
                               Qt::CaseInsensitive) == 0
           && m_parameters->isSameAs(command_->m_parameters.get()) && m_options->isSameAs(command_->m_options.get());
}

bool clsWDOCommand::isFilterValid(clsWDOFilter* filter_)
{
    if (!filter_)
        return false;
    // A filter that yields no condition has nothing to test and is valid even without a
    // connection.
    if (filter_->getMatchConditionForValidation(getActiveLiterals()).isEmpty())
        return true;
    // The filter runs for real on a scratch command whose query can return no row; its
    // values are bound there like in every executed statement.
    return runsOnScratchCommand([filter_](clsWDOCommand& scratch) {
        auto filterChoice = scratch.getSelectStatement()->getSelectFilterChoice();
        filterChoice->setFilterChoice(fcFilter);
        filterChoice->setFilterObject(filter_);
        filterChoice->getFilterObject()->setFilterOption(filter_->getFilterOption());
        // Makes the scratch command render its text through getSQLQueryForValidation instead of
        // the normal query.
        scratch.m_validationOnly = true;
    });
}

bool clsWDOCommand::isSortValid(clsWDOSort* sort_)
{
    if (!sort_)
        return false;
    if (sort_->getSortCondition(getActiveLiterals()).isEmpty())
        return true;
    return runsOnScratchCommand([sort_](clsWDOCommand& scratch) {
        // Replaces the statement's filter choice, so the sort is tried without the filter in use
        // and an error there is not blamed on the sort.
        scratch.getSelectStatement()->getSelectFilterChoice()->setFilterChoice(fcNoRecords);
        scratch.getSelectStatement()->getSelectSortChoice()->setSortObject(sort_);
    });
}

// Runs this command's statement, as prepare changes it, on a scratch command with dummy
// parameter values; its error becomes this command's error.
bool clsWDOCommand::runsOnScratchCommand(const std::function<void(clsWDOCommand&)>& prepare)
{
    // The scratch command gets a copy of the statement, so nothing prepare does reaches this
    // command. prepare must run after the copying, which would otherwise overwrite its changes.
    clsWDOCommand scratch;
    scratch.setActiveConnection(m_connection);
    scratch.setCommandType(cmdSelectStatement);
    scratch.setSelectStatement(m_selectStatement.get());
    prepare(scratch);
    scratch.synchronizeParameterList();
    scratch.getParameterList()->setDummyValues();
    if (scratch.canBeExecutedSuccessfully())
        return true;
    // The scratch command ends with this call, so its message is saved here. If it never ran,
    // because the connection is closed, there is no message and the former one stays.
    if (!scratch.peekErrorMessage().isEmpty())
        setErrorMessage(scratch.peekErrorMessage());
    return false;
}

// Runs the text on an engine command of its own, so m_adoCommand keeps its state, and returns just
// the columns that match ccatPicture. None means that the connection is closed or the query
// failed; an empty list means that it ran but no column matched.
std::shared_ptr<clsWDOXColumnList> clsWDOCommand::probeColumns(const QString& sql, const clsWDOBoundValues& binds)
{
    const AdoConnectionPtr ado = m_connection ? m_connection->getAdoConnection() : nullptr;
    if (!ado || !ado->isOpen())
        return nullptr;
    AdoCommand probe;
    probe.setActiveConnection(ado);
    probe.setCommandType(Ado::adCmdText);
    probe.setCommandText(sql);
    for (const QVariant& value : binds.values()) {
        AdoParameter p;
        p.value = value;
        probe.appendParameter(p);
    }
    probe.setHoldsUserText(binds.hasFreeText());
    const AdoRecordsetPtr rs = probe.execute(Ado::adOpenStatic, Ado::adLockOptimistic);
    if (!rs)
        return nullptr;
    auto columns = std::make_shared<clsWDOXColumnList>();
    for (const AdoFieldInfo& info : rs->fieldInfos()) {
        clsWDOXColumn column;
        column.setFromFieldInfo(info.name, info.type, info.definedSize, info.autoIncrement);
        if (modWDO::doesColumnTypeMatchKind(column.getColumnType(), column.getColumnSize(), ccatPicture))
            columns->addColumn(&column);
    }
    rs->close();
    return columns;
}

// ---- events, copy and persistence

void clsWDOCommand::active_connection_eveFree()
{
    // Listeners hear of it while the lists and the engine command still exist. Then everything
    // drawn from the connection goes; without the applied copy, the next synchronizeCommand fills
    // the engine command again. The pointer and the subscriptions stay, so the same connection can
    // be used further.
    eveFree.raise();
    clearCachedLists();
    m_appliedCopy.reset();
    m_adoCommand = AdoCommand();
}

void clsWDOCommand::active_connection_eveTableRenamed(const QString& old_name_, const QString& new_name_)
{
    // While synchronizeCommand holds the lock, a rename is skipped, so the statement does not
    // change halfway through its own synchronization.
    if (!m_busy.isBusy())
        renameTable(old_name_, new_name_);
}

void clsWDOCommand::active_connection_eveColumnRenamed(const QString& table_, const QString& old_name_,
                                                       const QString& new_name_)
{
    if (!m_busy.isBusy())
        renameColumn(table_, old_name_, new_name_);
}

// Replaces the parts with new objects instead of emptying them, so statement pointers fetched
// earlier no longer belong to this command. Command type, command string and connection are kept.
void clsWDOCommand::clearHistory()
{
    m_selectStatement->setActiveCommandRequest({});
    m_selectStatement = std::make_shared<clsWDOSelectStatement>();
    wireSelectStatement();
    m_options = std::make_unique<clsWDOCommandOptions>();
    m_parameters = std::make_unique<clsWDOParameterList>();
    m_adoCommand = AdoCommand();
    clearCachedLists();
    m_error.clear();
}

// Takes over what describes the command: type, string, statement, options and parameters. The
// connection, the engine command and the applied copy stay those of this object. None, or the
// object itself, changes nothing.
void clsWDOCommand::assignObject(const clsWDOCommand* command_)
{
    if (!command_ || command_ == this)
        return;
    m_commandType = command_->m_commandType;
    m_commandString = command_->m_commandString;
    setSelectStatement(command_->m_selectStatement.get());
    setCommandOptions(command_->m_options.get());
    setParameterList(command_->m_parameters.get());
}

QString clsWDOCommand::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    QString body = s.writeValue(QStringLiteral("CommandType"), m_commandType);
    body += s.writeString(QStringLiteral("CommandString"), m_commandString);
    body += m_selectStatement->writeObject();
    body += m_options->writeObject();
    body += m_parameters->writeObject();
    return s.writeBlock(getSaveTag(), body);
}

void clsWDOCommand::readObject(const QString& buffer_)
{
    if (buffer_.isEmpty())
        return;
    const auto& s = TaggedTextSerializer::instance();
    // The command's own keys stand before its parts' blocks.
    const QString own = s.withoutBlocks(buffer_, {m_selectStatement->getSaveTag(), m_options->getSaveTag(),
                                                  m_parameters->getSaveTag()});
    // A missing type is read as a select statement. The parts are read only if their block is
    // there, so a text without one leaves that part as it was.
    setCommandType(s.readInt(own, QStringLiteral("CommandType"), cmdSelectStatement));
    setCommandString(s.readString(own, QStringLiteral("CommandString")));
    if (s.hasTag(buffer_, m_selectStatement->getSaveTag()))
        m_selectStatement->readObject(s.readBlock(buffer_, m_selectStatement->getSaveTag()));
    if (s.hasTag(buffer_, m_options->getSaveTag()))
        m_options->readObject(s.readBlock(buffer_, m_options->getSaveTag()));
    if (s.hasTag(buffer_, m_parameters->getSaveTag()))
        m_parameters->readObject(s.readBlock(buffer_, m_parameters->getSaveTag()));
}

// ---- the recordset's view of the statement

void clsWDOCommand::setSelectColumnChoice(const WDOSelectColumnChoice& choice)
{
    auto columnChoice = m_selectStatement->getSelectColumnChoice();
    columnChoice->setColumnChoice(choice.choice);
    columnChoice->setColumnList(choice.columns);
    // The cached columns follow from the column choice and would be out of date.
    m_cachedColumns.reset();
}

const WDOSelectColumnChoice& clsWDOCommand::getSelectColumnChoice() const
{
    const auto columnChoice = m_selectStatement->getSelectColumnChoice();
    // Refreshes a member and returns a reference to it, so a later call also changes what an
    // earlier caller sees through its reference.
    m_columnChoiceView = {columnChoice->getColumnChoice(), columnChoice->getColumnList()};
    return m_columnChoiceView;
}

void clsWDOCommand::setSelectFilterChoice(const WDOSelectFilterChoice& choice)
{
    auto filterChoice = m_selectStatement->getSelectFilterChoice();
    filterChoice->setFilterChoice(choice.choice);
    filterChoice->setFilterObject(choice.filter.get());
}

WDOSelectFilterChoice clsWDOCommand::getSelectFilterChoice() const
{
    const auto filterChoice = m_selectStatement->getSelectFilterChoice();
    // Hands out a separate filter object; changes to it take effect only when given back through
    // setSelectFilterChoice.
    auto filter = std::make_shared<clsWDOFilter>();
    filter->assignObject(filterChoice->getFilterObject().get());
    return {filterChoice->getFilterChoice(), filter};
}

// Renders the present content, which can be ahead of what the engine command holds until the next
// synchronization.
QString clsWDOCommand::getSQLText() const { return getADOCommandText(getActiveLiterals()); }
