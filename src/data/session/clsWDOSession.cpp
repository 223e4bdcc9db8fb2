/*
 * Keeps one data session together: an address says where the data lies, a connection opens it, a
 * command says what to run, and a recordset holds the rows. synchronizeSession brings address,
 * connection and command up to date in that order, and fetchRecords then fills the recordset and,
 * for some sources, the record view. The parts refer to each other by raw pointers, so setters
 * copy content into the existing parts rather than replace them; the two pointTo methods are the
 * exception. Errors of the connection and the recordset arrive as events and gather in one
 * message, which reading clears. The session also runs callers' commands and transactions,
 * searches for matching rows, and saves itself as tagged text.
 */
#include "data/session/clsWDOSession.h"

#include "base/modCLShare.h"
#include "data/core/clsWDOAddress.h"
#include "data/core/clsWDOConnection.h"
#include "data/core/clsWDOOptions.h"
#include "data/core/clsWDORecordset.h"
#include "data/core/clsWDOXCatalog.h"
#include "data/format/clsWDORecordView.h"
#include "data/query/clsWDOFilter.h"
#include "data/query/clsWDOQuantity.h"
#include "data/query/modWDOMisc.h"
#include "data/schema/clsWDOSchema.h"
#include "data/schema/clsWDOXColumnList.h"
#include "data/session/clsWDOAutoUpdates.h"
#include "data/session/clsWDOCommand.h"
#include "platform/AppLogger.h"
#include "platform/TaggedTextSerializer.h"
#include "platform/TaggedTextView.h"
#include "platform/recordset/clsEventLock.h"
#include "text/modMessages.h"

#include "platform/recordset/AdoCommand.h"
#include "platform/recordset/AdoConnection.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>

clsWDOSession::clsWDOSession()
    : m_address(std::make_shared<clsWDOAddress>()),
      m_connection(std::make_shared<clsWDOConnection>()),
      m_command(std::make_shared<clsWDOCommand>()),
      m_recordset(std::make_shared<clsWDORecordset>()),
      m_recordView(std::make_shared<clsWDORecordView>()),
      m_autoUpdates(std::make_shared<clsWDOAutoUpdates>()),
      m_quantity(std::make_shared<clsWDOQuantity>())
{
    wireParts();
}

clsWDOSession::~clsWDOSession()
{
    // Shared parts may outlive the session: they stop reaching it before any part is let go.
    m_recordsetError.reset();
    m_connectionError.reset();
    // From here the users go before what they use: auto updates and recordset hold raw pointers to
    // the command, and the command holds one to the connection.
    m_autoUpdates.reset();
    m_recordView.reset();
    m_recordset.reset();
    m_command.reset();
    m_connection.reset();
    m_address.reset();
}

// Connects the new parts once, from the constructor. The raw pointers handed out here stay right
// because later setters change the content of a part and not the object itself.
void clsWDOSession::wireParts()
{
    m_connection->setActiveAddress(m_address);
    m_command->setActiveConnection(m_connection.get());
    m_autoUpdates->setActiveCommand(m_command.get());
    // The handler captures this, so the subscription is kept in a member and dropped first thing
    // in the destructor.
    m_connectionError = m_connection->eveError.connectScoped([this](const QString& text) { keepError(text); });
    wireRecordset();
}

void clsWDOSession::wireRecordset()
{
    m_recordset->setActiveCommand(m_command.get());
    m_recordsetError = m_recordset->eveError.connectScoped([this](const QString& text) { keepError(text); });
}

// Stores the text and passes it on to listeners of the session. Code below that assigns m_error
// directly stores it without raising the event.
void clsWDOSession::keepError(const QString& text)
{
    m_error = text;
    eveError.raise(text);
}

// Reading consumes the message: a second call in a row returns an empty text.
QString clsWDOSession::readErrorMessage()
{
    const QString text = m_error;
    m_error.clear();
    return text;
}

// ---- parts

void clsWDOSession::setAddress(const clsWDOAddress* wdo_address_)
{
    // Null resets the address to the state of a newly built one; the object stays the same, so the
    // connection keeps pointing at it.
    const clsWDOAddress fresh;
    m_address->assignObject(wdo_address_ ? wdo_address_ : &fresh);
}

void clsWDOSession::setConnection(const clsWDOConnection* wdo_connection_)
{
    // The content is copied into the session's own connection, because the command holds a raw
    // pointer to that object.
    if (wdo_connection_) {
        m_connection->assignObject(wdo_connection_);
        return;
    }
    const clsWDOConnection fresh;
    m_connection->assignObject(&fresh);
}

clsWDOSchema* clsWDOSession::getSchema() const { return m_connection ? m_connection->getSchema() : nullptr; }

std::shared_ptr<clsWDOXCatalog> clsWDOSession::getCatalog() const
{
    clsWDOSchema* schema = getSchema();
    return schema ? schema->getCatalog() : nullptr;
}

// Shares the given command instead of copying it. Only this pointer changes: the recordset and the
// auto updates keep the command they were wired to, and null leaves everything as it is.
void clsWDOSession::pointToCommand(const std::shared_ptr<clsWDOCommand>& wdo_command_)
{
    if (wdo_command_)
        m_command = wdo_command_;
}

void clsWDOSession::setCommand(const clsWDOCommand* wdo_command_)
{
    if (wdo_command_) {
        m_command->assignObject(wdo_command_);
        return;
    }
    const clsWDOCommand fresh;
    m_command->assignObject(&fresh);
}

void clsWDOSession::pointToRecordset(const std::shared_ptr<clsWDORecordset>& wdo_recordset_)
{
    if (!wdo_recordset_)
        return;
    // The error subscription moves with the recordset, so the old one no longer reports here. The
    // active command is not set, so a caller that wants the session's command on it must set it,
    // as findMatchingRecord does.
    m_recordsetError.reset();
    m_recordset = wdo_recordset_;
    m_recordsetError = m_recordset->eveError.connectScoped([this](const QString& text) { keepError(text); });
}

void clsWDOSession::setRecordset(const clsWDORecordset* wdo_recordset_)
{
    if (wdo_recordset_) {
        m_recordset->assignObject(wdo_recordset_);
        return;
    }
    const clsWDORecordset fresh;
    m_recordset->assignObject(&fresh);
}

void clsWDOSession::setRecordView(const clsWDORecordView* wdo_record_view_)
{
    // Null is ignored here, unlike in the setters for address, connection, command and recordset,
    // where it resets the part.
    if (wdo_record_view_)
        m_recordView->assignObject(wdo_record_view_);
}

void clsWDOSession::setAutoUpdates(const clsWDOAutoUpdates* wdo_auto_updates_)
{
    if (wdo_auto_updates_)
        m_autoUpdates->assignObject(wdo_auto_updates_);
}

void clsWDOSession::setWDOOptions(const clsWDOOptions* wdo_options_)
{
    if (!wdo_options_)
        return;
    m_command->setCommandOptions(wdo_options_->getCommandOptions().get());
    m_connection->setConnectionOptions(wdo_options_->getConnectionOptions().get());
    m_recordset->setRecordsetOptions(wdo_options_->getRecordsetOptions().get());
}

// Builds the result from copies, so changing the returned options has no effect on the session
// until they are passed to setWDOOptions.
std::shared_ptr<clsWDOOptions> clsWDOSession::getWDOOptions() const
{
    auto options = std::make_shared<clsWDOOptions>();
    auto command = std::make_shared<clsWDOCommandOptions>();
    command->assignObject(m_command->getCommandOptions());
    auto connection = std::make_shared<clsWDOConnectionOptions>();
    connection->assignObject(m_connection->getConnectionOptions());
    auto recordset = std::make_shared<clsWDORecordsetOptions>();
    recordset->assignObject(m_recordset->getRecordsetOptions());
    options->setCommandOptions(command);
    options->setConnectionOptions(connection);
    options->setRecordsetOptions(recordset);
    return options;
}

void clsWDOSession::setPrintSelection(const clsSelectionList* print_selection_) { m_recordset->setSelectionList(print_selection_); }

// The pointer leads into the current recordset object, so it must not be kept beyond that
// recordset's life.
clsSelectionList* clsWDOSession::getPrintSelection() const { return m_recordset ? &m_recordset->getSelectionList() : nullptr; }

// ---- renames, filter, comparison

bool clsWDOSession::renameTable(const QString& old_table_name_, const QString& new_table_name_)
{
    // Only the session's own definitions follow the new name; no statement is sent to the database
    // from here. The quantity is included although assignObject and writeObject leave it out.
    m_command->renameTable(old_table_name_, new_table_name_);
    m_recordView->renameTable(old_table_name_, new_table_name_);
    m_autoUpdates->renameTable(old_table_name_, new_table_name_);
    m_quantity->renameTable(old_table_name_, new_table_name_);
    return true;
}

// Renames the column in the database first and in the session's parts only after that has worked,
// so a failed rename leaves command, view, auto updates and quantity on the old name.
bool clsWDOSession::renameColumn(const QString& table_name_, const QString& old_column_name_,
                                 const QString& new_column_name_, bool for_server_company_type_)
{
    clsWDOSchema* schema = getSchema();
    if (!schema)
        return false;
    bool renamed = false;
    if (for_server_company_type_) {
        renamed = m_connection->renameSQLServerColumn(table_name_, old_column_name_, new_column_name_);
    } else if (const auto catalog = getCatalog()) {
        // editColumn takes the old name, the new name and then the table, a different order from
        // renameSQLServerColumn above.
        renamed = catalog->editColumn(old_column_name_, new_column_name_, table_name_);
        if (!renamed && !schema->peekErrorMessage().isEmpty())
            modMessages::showMsgErrorText(schema->readErrorMessage());
    }
    if (!renamed)
        return false;
    m_command->renameColumn(table_name_, old_column_name_, new_column_name_);
    m_recordView->renameColumn(table_name_, old_column_name_, new_column_name_);
    m_autoUpdates->renameColumn(table_name_, old_column_name_, new_column_name_);
    m_quantity->renameColumn(table_name_, old_column_name_, new_column_name_);
    return true;
}

bool clsWDOSession::isFilterOn() const { return m_command->isFilterOn(); }

bool clsWDOSession::clearFilter() { return m_command->clearFilter(); }

bool clsWDOSession::isSameAs(const clsWDOSession* wdo_session_) const
{
    // Record view, auto updates and quantity are not compared, so two sessions that differ only in
    // how rows are shown count as the same.
    return wdo_session_ && m_address->isSameAs(wdo_session_->m_address.get())
           && m_connection->isSameAs(wdo_session_->m_connection.get())
           && m_command->isSameAs(wdo_session_->m_command.get())
           && m_recordset->isSameAs(wdo_session_->m_recordset.get());
}

// Copies part by part, so both sessions keep separate objects and later changes to one do not show
// in the other. The quantity is not copied, and null or the session itself changes nothing.
void clsWDOSession::assignObject(const clsWDOSession* wdo_session_)
{
    if (!wdo_session_ || wdo_session_ == this)
        return;
    setAddress(wdo_session_->m_address.get());
    setConnection(wdo_session_->m_connection.get());
    setCommand(wdo_session_->m_command.get());
    setRecordset(wdo_session_->m_recordset.get());
    setRecordView(wdo_session_->m_recordView.get());
    setAutoUpdates(wdo_session_->m_autoUpdates.get());
}

// ---- synchronisation and fetching

bool clsWDOSession::synchronizeSession(bool reopen_connection_)
{
    // A call that comes in while a synchronisation is running, for example from an event handler,
    // gets false at once instead of starting a second one. The lock ends with the scope, so each
    // early return below releases it.
    if (m_busy.isBusy())
        return false;
    clsEventLock lock(m_busy);
    if (reopen_connection_)
        m_connection->closeConnection();
    bool addressChanged = false;
    if (!m_address->synchronizeAddress(addressChanged))
        return false;
    // Closing the connection above makes this condition true, which is how reopen_connection_
    // leads to a fresh opening. An open connection with an unchanged address is left alone.
    if (!m_connection->isConnectionOpen() || addressChanged) {
        bool connectionChanged = false;
        if (!m_connection->synchronizeConnection(connectionChanged))
            return false;
    }
    bool commandChanged = false;
    if (!m_command->synchronizeCommand(commandChanged))
        return false;
    if (commandChanged) {
        // Rows read with the former command no longer fit, so the recordset is closed and the next
        // fetch opens it anew.
        m_recordset->closeRecordset();
        // For a select statement the columns are available from the command before any row is
        // read. For an SQL text, fetchRecords aligns the record view after reading.
        if (m_command->getCommandType() == cmdSelectStatement) {
            const auto columns = m_command->getWDOXColumnList();
            m_recordView->synchronize(columns.get());
            m_autoUpdates->synchronize(columns.get());
        }
    }
    return true;
}

// More than a query: a closed connection leads to an attempt to open it through
// synchronizeSession. During a running synchronisation that attempt is refused, and the answer is
// simply the current state.
bool clsWDOSession::isConnected()
{
    if (m_connection->isConnectionOpen())
        return true;
    synchronizeSession(false);
    return m_connection->isConnectionOpen();
}

bool clsWDOSession::fetchRecords(bool skip_binary_)
{
    if (!synchronizeSession(false))
        return false;
    if (!isConnected())
        return false;
    // A statement that carries SQL typed by a user is read read-only and as one statement.
    const bool ok = m_command->runGuarded([this, skip_binary_] { return m_recordset->synchronizeRecordset(skip_binary_); });
    // The recordset's own error has normally arrived through its event by now, so the command's
    // message is kept only where no message is waiting, and does not overwrite an earlier one.
    if (!ok && !m_command->peekErrorMessage().isEmpty() && m_error.isEmpty())
        keepError(m_command->peekErrorMessage());
    // For an SQL text or a flat file the view takes its columns from what was actually fetched,
    // which is possible only after a successful read.
    if (ok && (m_command->getCommandType() == cmdSQLText || m_address->isFlatFileDatabase())) {
        const auto fetched = m_recordset->getFetchedWDOXColumnList();
        m_recordView->synchronize(fetched.get());
    }
    return ok;
}

// Opens the recordset without records, so that rows can be added without first reading the
// existing ones. An open recordset is used as it is; a closed one needs a select statement, since
// the method works by switching that statement's filter choice.
bool clsWDOSession::synchronizeForAdd()
{
    if (m_recordset->isRecordsetOpen())
        return true;
    if (m_command->getCommandType() != cmdSelectStatement)
        return false;
    if (!synchronizeSession(false))
        return false;
    auto filterChoice = m_command->getSelectStatement()->getSelectFilterChoice();
    // Only the choice number is changed and restored; the filter object itself stays in place
    // throughout.
    const int remembered = filterChoice->getFilterChoice();
    filterChoice->setFilterChoice(fcNoRecords);
    bool modified = false;
    m_command->synchronizeCommand(modified);
    const bool result = m_command->runGuarded([this] { return m_recordset->synchronizeRecordset(false); });
    filterChoice->setFilterChoice(remembered);
    // Applies the restored choice to the command straight away. If synchronizeSession were the
    // first to meet it, it could take it for a changed command and close the recordset just
    // opened.
    m_command->synchronizeCommand(modified);
    return result;
}

bool clsWDOSession::resetConnection()
{
    // The result tells whether the connection was reopened; the outcome of the synchronisation
    // that follows is not part of it.
    const bool reopened = m_connection->reOpenCurrentConnection();
    synchronizeSession(false);
    return reopened;
}

bool clsWDOSession::updateRecordView(const clsWDORecordView* record_view_)
{
    if (!record_view_)
        return false;
    // The new view is taken over before the columns are looked up, so it stays in place even when
    // false is returned below because no recordset is open.
    m_recordView->assignObject(record_view_);
    std::shared_ptr<clsWDOXColumnList> columns;
    if (m_command->getCommandType() == cmdSelectStatement) {
        columns = m_command->getWDOXColumnList();
    } else {
        if (!m_recordset->isRecordsetOpen())
            return false;
        columns = m_recordset->getFetchedWDOXColumnList();
    }
    return m_recordView->synchronize(columns.get());
}

// The quantity gets the recordset with each call rather than once in wireParts, so it works on the
// current one after pointToRecordset.
bool clsWDOSession::synchronizeDBQuantity() { return m_quantity->synchronize(m_recordset.get()); }

std::shared_ptr<clsWDOXColumnList> clsWDOSession::getWDOXColumnList() const
{
    // An SQL text has its columns read from the fetched rows, so the list depends on a fetch
    // having taken place; other command types ask the command.
    if (m_command->getCommandType() == cmdSQLText)
        return m_recordset->getFetchedWDOXColumnList();
    return m_command->getWDOXColumnList();
}

// ---- commands of callers

namespace {
// The table of a single-file database that holds its stored queries by name: the SQL with its
// parameters written as :name, and the parameters it declares, comma separated.
const QString kNamedQueryTable = QStringLiteral("StoredQueries");

// The SQL with every :name place outside quotes turned into "?", and the names in the order in
// which the places occur (a name used twice is bound twice).
QString toPositionalText(const QString& sql, QStringList& names)
{
    // Example: "a = :x AND b = ':y' AND c = :x" becomes "a = ? AND b = ':y' AND c = ?", and names
    // receives x twice. The quoted :y is text and stays.
    QString out;
    out.reserve(sql.size());
    QChar quote;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        // Inside quotes characters are copied unchanged up to the closing one. A doubled quote as
        // in 'it''s' closes and reopens at once, so it needs no case of its own.
        if (!quote.isNull()) {
            out += c;
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('[')) {
            quote = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            out += c;
            continue;
        }
        // A place needs a letter or underscore after the colon, so the colon in 12:30 is copied as
        // it is, as is one at the end of the text.
        if (c == QLatin1Char(':') && i + 1 < sql.size()
            && (sql.at(i + 1).isLetter() || sql.at(i + 1) == QLatin1Char('_'))) {
            qsizetype j = i + 1;
            while (j < sql.size() && (sql.at(j).isLetterOrNumber() || sql.at(j) == QLatin1Char('_')))
                ++j;
            names << sql.mid(i + 1, j - i - 1);
            out += QLatin1Char('?');
            // The loop adds one, so scanning goes on right after the name: for ":ab" at position
            // 0, j is 3, i becomes 2, and the next character read is at 3.
            i = j - 1;
            continue;
        }
        out += c;
    }
    return out;
}
} // namespace

bool clsWDOSession::hasNamedQueries()
{
    const auto ado = m_connection ? m_connection->getAdoConnection() : nullptr;
    // The named query table is looked for only on an open SQLite connection; with any other engine
    // executeCommand hands the stored query to the engine command.
    if (!ado || !ado->isOpen() || ado->engine() != Ado::Engine::SQLite)
        return false;
    return ado->database().tables().contains(kNamedQueryTable, Qt::CaseInsensitive);
}

bool clsWDOSession::executeNamedQuery(const QString& name, const QStringList* prm_names_,
                                      const QVariantList* prm_values_, bool is_row_returning_,
                                      std::shared_ptr<clsWDORecordset>* wdo_recordset_)
{
    // Needs an open connection, which executeCommand has established through hasNamedQueries
    // before it calls this method.
    const auto ado = m_connection->getAdoConnection();
    QString sql;
    QStringList declared;
    {
        // The block ends the lookup query before the stored query itself runs on the same
        // connection.
        QSqlQuery q(ado->database());
        q.prepare(QStringLiteral("SELECT QuerySQL, Parameters FROM ") + kNamedQueryTable
                  + QStringLiteral(" WHERE QueryName = ?"));
        q.addBindValue(name);
        if (!q.exec() || !q.next()) {
            m_error = QStringLiteral("The database holds no stored query named \"%1\".").arg(name);
            return false;
        }
        sql = q.value(0).toString();
        for (const QString& p : q.value(1).toString().split(QLatin1Char(','), Qt::SkipEmptyParts))
            declared << p.trimmed();
    }
    const QStringList names = prm_names_ ? *prm_names_ : QStringList();
    const QVariantList values = prm_values_ ? *prm_values_ : QVariantList();
    // Finds a value by name without regard to case. A name with no value at its position counts as
    // not passed, and if a name occurs twice the first pair that has a value wins.
    const auto valueOf = [&](const QString& parameter, QVariant& value) {
        for (qsizetype k = 0; k < names.size(); ++k)
            if (names.at(k).compare(parameter, Qt::CaseInsensitive) == 0 && k < values.size()) {
                value = values.at(k);
                return true;
            }
        return false;
    };
    // Every declared parameter must be passed: binding is by name, the order of the pairs is free.
    for (const QString& parameter : declared) {
        QVariant unused;
        if (!valueOf(parameter, unused)) {
            modCLShare::reportError(QStringLiteral("clsWDOCommand.setParameterValues"), modCLShare::kErrRuntime,
                                    QStringLiteral("No value for the parameter ") + parameter);
            return false;
        }
    }
    QStringList places;
    AdoCommand command;
    command.setActiveConnection(ado);
    command.setCommandType(Ado::adCmdText);
    command.setCommandText(toPositionalText(sql, places));
    // The question marks are bound by position, so one parameter is appended per place in the
    // order of the text. With x = 5, "a = :x OR b = :x" appends 5 twice.
    for (const QString& place : places) {
        AdoParameter p;
        p.name = place;
        // A place that the query does not declare stops the call even if the caller passed a value
        // for it. The same condition fills p.value for a declared one.
        if (!declared.contains(place, Qt::CaseInsensitive) || !valueOf(place, p.value)) {
            m_error = QStringLiteral("The stored query \"%1\" uses the undeclared parameter %2.").arg(name, place);
            return false;
        }
        command.appendParameter(p);
    }
    if (!is_row_returning_) {
        // Here the current rows are closed before the statement runs, so they are gone even if it
        // fails. The branch for returned rows closes them only after success, so a failed query
        // leaves them in place.
        m_recordset->closeRecordset();
        if (!command.executeNonQuery()) {
            m_error = command.errorDescription();
            return false;
        }
        return true;
    }
    auto rows = command.execute(Ado::adOpenStatic, Ado::adLockReadOnly);
    if (!rows) {
        m_error = command.errorDescription();
        return false;
    }
    m_recordset->closeRecordset();
    m_recordset->setAdoRecordset(rows);
    m_recordset->moveToFirstRecord();
    // The caller receives the session's own recordset, not a copy, so the next command that fills
    // or closes it changes what the caller holds.
    if (wdo_recordset_)
        *wdo_recordset_ = m_recordset;
    return true;
}

bool clsWDOSession::beginTransaction()
{
    const auto ado = m_connection ? m_connection->getAdoConnection() : nullptr;
    if (!ado || !ado->beginTrans()) {
        m_error = ado ? ado->errorDescription() : QStringLiteral("The connection is not open.");
        return false;
    }
    return true;
}

bool clsWDOSession::commitTransaction()
{
    const auto ado = m_connection ? m_connection->getAdoConnection() : nullptr;
    // The recordset is closed before the commit and stays closed if the commit fails, so rows must
    // be fetched again in either case.
    if (m_recordset)
        m_recordset->closeRecordset();
    if (!ado || !ado->commitTrans()) {
        m_error = ado ? ado->errorDescription() : QStringLiteral("The connection is not open.");
        return false;
    }
    return true;
}

bool clsWDOSession::rollbackTransaction()
{
    const auto ado = m_connection ? m_connection->getAdoConnection() : nullptr;
    if (m_recordset)
        m_recordset->closeRecordset();
    // A failure shows only in the result; unlike the other two transaction methods, this one
    // stores no message.
    return ado && ado->rollbackTrans();
}

bool clsWDOSession::executeCommand(int command_type_, const QString& command_string_, const QStringList* prm_names_,
                                   const QVariantList* prm_values_, bool is_row_returning_,
                                   std::shared_ptr<clsWDORecordset>* wdo_recordset_)
{
    // A single-file database that keeps its stored queries in a table of its own: the query's SQL
    // is taken by name from that table and its parameters are bound by name.
    if (command_type_ == cmdStoredQuery && hasNamedQueries())
        return executeNamedQuery(command_string_, prm_names_, prm_values_, is_row_returning_, wdo_recordset_);
    // Commands that return rows run on the session's own command, which keeps their type, text and
    // parameters afterwards. Others run on a temporary command over the same connection, so the
    // session's definition is left alone.
    std::shared_ptr<clsWDOCommand> command = m_command;
    if (!is_row_returning_) {
        command = std::make_shared<clsWDOCommand>();
        command->setActiveConnection(m_connection.get());
    }
    command->clearHistory();
    command->setCommandType(command_type_);
    command->setCommandString(command_string_);
    if (!command->setParameterValues(prm_names_ ? *prm_names_ : QStringList(),
                                     prm_values_ ? *prm_values_ : QVariantList()))
        return false;
    // Type, text and parameter values must be set before this call, which carries them over to the
    // engine command that is then run.
    command->synchronizeADOCommand();
    if (!is_row_returning_) {
        const bool ok = command->executeNonQuery();
        if (!ok)
            m_error = command->readErrorMessage();
        // The rows are closed whether or not the statement succeeded, since it may have changed
        // the data they came from.
        m_recordset->closeRecordset();
        return ok;
    }
    // The argument is the same skip_binary_ that fetchRecords passes on. On success the cursor is
    // set to the first record for the caller.
    if (m_recordset->synchronizeRecordset(true)) {
        if (wdo_recordset_)
            *wdo_recordset_ = m_recordset;
        m_recordset->moveToFirstRecord();
        return true;
    }
    m_error = m_recordset->readErrorMessage();
    return false;
}

// The table name only decides whether to ask at all: a blank one gives 0. Since the identity
// belongs to the connection, this must be called before another row is added on it.
int clsWDOSession::getLastAutoNumberAddedToTable(const QString& table_name_)
{
    if (table_name_.trimmed().isEmpty())
        return 0;
    // The identity of the last row added on this connection comes from the driver, so no
    // table name is spliced into a statement.
    const auto ado = m_connection->getAdoConnection();
    if (!ado || !ado->isOpen())
        return 0;
    const QVariant identity = ado->lastInsertedIdentity();
    bool ok = false;
    const int value = identity.toInt(&ok);
    // An identity that cannot be read as a number gives 0, the same answer as for a closed
    // connection.
    return ok ? value : 0;
}

// Works on a full copy, so this session keeps its own filter and rows. Null comes back without a
// filter or a connection; a copy comes back whatever its fetch or synchronisation led to, so the
// caller must look at its recordset.
std::shared_ptr<clsWDOSession> clsWDOSession::getWDOSessionForFilter(const clsWDOFilter* wdo_filter_, bool fetch_recordset_)
{
    if (!wdo_filter_ || !isConnected())
        return nullptr;
    auto copy = std::make_shared<clsWDOSession>();
    copy->assignObject(this);
    // The filter belongs to the select statement, so the copy must run that type for the filter to
    // take effect, whatever type this session uses.
    copy->m_command->setCommandType(cmdSelectStatement);
    auto filterChoice = copy->m_command->getSelectStatement()->getSelectFilterChoice();
    filterChoice->setFilterChoice(fcFilter);
    filterChoice->setFilterObject(wdo_filter_);
    if (fetch_recordset_)
        copy->fetchRecords(true);
    else
        copy->synchronizeSession(false);
    return copy;
}

bool clsWDOSession::isReadOnly() const
{
    if (!m_address->IsFileBased())
        return false;
    const QFileInfo info(m_address->getFilePath());
    // A file that does not exist does not count as read-only, nor does a source that is not a
    // file.
    return info.exists() && !info.isWritable();
}

bool clsWDOSession::findMatchingRecord(const ColumnValueList* col_values_list_, bool find_exact_match_,
                                       bool show_multiple_matches_, bool allow_multiple_selection_,
                                       bool& match_selection_cancelled_, bool& found_multiple_matches_,
                                       bool identical_)
{
    if (!col_values_list_)
        return false;
    // release hands the ownership of the fetched recordset over to the shared pointer, which can
    // later become the session's own.
    std::shared_ptr<clsWDORecordset> matches(
        m_recordset->fetchRowsForMatchingColValues(nullptr, col_values_list_, find_exact_match_, identical_).release());
    if (!matches || !matches->containsRecords())
        return false;
    if (matches->getRecordCount() >= 2) {
        // Set here but not reset anywhere in this method, so the caller must start both output
        // flags at false. Three matches without a dialog, for example, return false with this flag
        // true.
        found_multiple_matches_ = true;
        if (!show_multiple_matches_)
            return false;
        auto temporary = std::make_shared<clsWDOSession>();
        temporary->assignObject(this);
        // The command is only borrowed from the matches, so the empty deleter keeps the temporary
        // session from destroying it. The matches must therefore outlive that use.
        std::shared_ptr<clsWDOCommand> matchCommand(matches->getActiveCommand(), [](clsWDOCommand*) {});
        temporary->pointToCommand(matchCommand);
        temporary->pointToRecordset(matches);
        // Only the user cancels: without a dialog to show, nothing is chosen and nothing cancelled.
        bool cancelled = false;
        if (!modWDOMisc::selectRecords(temporary, allow_multiple_selection_, cancelled)) {
            if (cancelled)
                match_selection_cancelled_ = true;
            return false;
        }
        // Takes the recordset back from the temporary session, so one put there during the
        // selection is the one that is used.
        if (temporary && temporary->getRecordset())
            matches = temporary->getRecordset();
    }
    pointToRecordset(matches);
    // pointToRecordset does not do this. Without it the adopted recordset would still refer to the
    // command it was fetched with instead of the session's.
    m_recordset->setActiveCommand(m_command.get());
    return true;
}

// ---- persistence

void clsWDOSession::readObject(const QString& buffer_) { readObject(TaggedTextView(buffer_)); }

void clsWDOSession::readObject(const TaggedTextView& text)
{
    if (text.isEmpty())
        return;
    // Each part reads its own block, found in the one reading of the text.
    const auto part = [&text](const QString& tag) { return text.readBlock(tag).toString(); };
    // A part whose tag does not occur keeps its present state, so an incomplete text changes only
    // the parts it names.
    if (text.hasTag(m_address->getSaveTag()))
        m_address->readObject(part(m_address->getSaveTag()));
    if (text.hasTag(m_connection->getSaveTag()))
        m_connection->readObject(part(m_connection->getSaveTag()));
    if (text.hasTag(m_command->getSaveTag()))
        m_command->readObject(part(m_command->getSaveTag()));
    if (text.hasTag(m_recordset->getSaveTag()))
        m_recordset->readObject(part(m_recordset->getSaveTag()));
    if (text.hasTag(m_recordView->getSaveTag()))
        m_recordView->readObject(part(m_recordView->getSaveTag()));
    if (text.hasTag(m_autoUpdates->getSaveTag()))
        m_autoUpdates->readObject(part(m_autoUpdates->getSaveTag()));
    // Comes after the address block has been read, because the database type tested here is taken
    // from it.
    if (m_address->getDBType() == dskSampleDatabase) {
        // A stored session on the sample database always finds this installation's file; with a
        // company database other than the local file, that file is opened as a database file.
        m_address->setConnectionSettings(clsWDOAddress::getSampleDatabasePath());
        clsWDOAddress company;
        company.setDBType(dskCompanyDatabase);
        if (!company.getConnectionString().isEmpty() && !company.isJetDatabase())
            m_address->setDBType(dskAccess);
    }
}

QString clsWDOSession::writeObject() const
{
    // Each part writes its own tagged block, and readObject finds the blocks by the same tags. The
    // quantity is not saved.
    return TaggedTextSerializer::instance().writeBlock(
        getSaveTag(), m_address->writeObject() + m_connection->writeObject() + m_command->writeObject()
                          + m_recordset->writeObject() + m_recordView->writeObject() + m_autoUpdates->writeObject());
}
