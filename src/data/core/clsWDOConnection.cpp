/*
 * Opens, closes and synchronises the engine connection of a data session and keeps the schema in
 * step with it. synchronizeConnection takes the busy flag, lets openConnection reuse or reopen the
 * connection, then compares the options and opened-on address with its copies from the last run to
 * choose which change event to raise. A reopen runs in a fixed order: close, prepare, open,
 * synchronise the schema, record the address, raise eveOpened. Schema events are not passed on
 * while the busy flag is held.
 */
#include "data/core/clsWDOConnection.h"

#include "base/modCLShare.h"
#include "data/core/WDOWaitPointer.h"
#include "data/schema/clsWDOSchema.h"
#include "platform/AppLogger.h"
#include "platform/TaggedTextSerializer.h"
#include "platform/recordset/AdoCatalog.h"
#include "platform/recordset/AdoConnectionUtilities.h"
#include "platform/recordset/clsEventLock.h"

#include <QDebug>

namespace {

// One probe serves all connections. Being a function-local static, it is built on first use, so it
// can be installed at any point of the start-up.
std::function<bool()>& groupTablesProbe()
{
    static std::function<bool()> probe;
    return probe;
}

} // namespace

void clsWDOConnection::setGroupTablesProbe(std::function<bool()> probe) { groupTablesProbe() = std::move(probe); }

clsWDOConnection::clsWDOConnection()
    : m_options(std::make_unique<clsWDOConnectionOptions>()),
      m_schema(std::make_unique<clsWDOSchema>()),
      m_ado(std::make_shared<AdoConnection>()),
      m_openedOn(std::make_unique<clsWDOAddress>())
{
    wireSchema();
}

// The order matters: closeConnection still uses the schema and raises eveFree and eveClosed, and
// listeners of eveDestroying still find the schema in place. Only then is it released.
clsWDOConnection::~clsWDOConnection()
{
    closeConnection();
    eveDestroying.raise();
    m_schema.reset();
}

// The handlers capture this, so their subscriptions are kept as members. The first one answers the
// schema's request for a connection with this object; the others pass changes on unless a
// synchronisation is running.
void clsWDOConnection::wireSchema()
{
    m_schemaGetActiveConnection =
        m_schema->eveGetActiveConnection.connectScoped([this](clsWDOConnection*& connection) { connection = this; });
    m_schemaModified = m_schema->eveModified.connectScoped([this]() {
        if (!m_busy.isBusy()) eveSchemaModified.raise();
    });
    m_schemaTableRenamed = m_schema->eveTableRenamed.connectScoped([this](const QString& a, const QString& b) {
        if (!m_busy.isBusy()) eveTableRenamed.raise(a, b);
    });
    m_schemaColumnRenamed = m_schema->eveColumnRenamed.connectScoped([this](const QString& t, const QString& a, const QString& b) {
        if (!m_busy.isBusy()) eveColumnRenamed.raise(t, a, b);
    });
}

void clsWDOConnection::setConnectionOptions(const clsWDOConnectionOptions* o) { m_options->assignObject(o); }

void clsWDOConnection::setSchema(const clsWDOSchema* schema_)
{
    if (schema_) {
        m_schema->assignObject(schema_);
    } else {
        // Null resets the schema to defaults by assignment. The object itself is kept, so the
        // subscriptions and pointers obtained from getSchema stay valid.
        const clsWDOSchema fresh;
        m_schema->assignObject(&fresh);
    }
}

void clsWDOConnection::setOpenedOnAddress(const clsWDOAddress* a) { m_openedOn->assignObject(a); }

void clsWDOConnection::setAdoConnection(const AdoConnectionPtr& ado)
{
    // Null is ignored, which keeps m_ado non-null for the methods that use it without a check.
    if (ado)
        m_ado = ado;
}

void clsWDOConnection::setFailedOnAddress(const clsWDOAddress* a)
{
    if (!a) {
        m_failedOn.reset();
        return;
    }
    // A copy is kept, so later changes to the caller's address don't alter which address
    // openConnection refuses.
    if (!m_failedOn)
        m_failedOn = std::make_unique<clsWDOAddress>();
    m_failedOn->assignObject(a);
}

// Reading consumes the message: a second call returns an empty text until another error is raised.
// peekErrorMessage leaves it in place.
QString clsWDOConnection::readErrorMessage()
{
    const QString text = m_error;
    m_error.clear();
    return text;
}

void clsWDOConnection::raiseError(const QString& text)
{
    m_error = text;
    eveError.raise(text);
}

bool clsWDOConnection::isConnectionOpen() const { return m_ado && m_ado->isOpen(); }

// Both callers get here after closing and before opening, so changed options take effect with the
// next open.
void clsWDOConnection::applyModeAndTimeout()
{
    m_ado->setMode(m_options->getConnectionMode());
    m_ado->setConnectionTimeout(m_options->getConnectionTimeout());
}

bool clsWDOConnection::prepareConnection()
{
    if (!m_active)
        return false;
    m_ado->setConnectionString(m_active->getConnectionString());
    // Drops properties set for an earlier address, so that an old login or catalog is not carried
    // into this open.
    m_ado->clearProperties();
    if (m_active->isAuthenticationRequired()) {
        if (!m_active->getUserID().isEmpty())
            AdoConnectionUtilities::setProviderProperty(m_ado, QStringLiteral("User ID"), m_active->getUserID());
        // A Jet database takes its password under a property of its own; other kinds use the
        // general one. An empty user or password sets no property.
        if (!m_active->getUserPassword().isEmpty())
            AdoConnectionUtilities::setProviderProperty(
                m_ado, m_active->isJetDatabase() ? QStringLiteral("Jet OLEDB:Database Password") : QStringLiteral("Password"),
                m_active->getUserPassword());
    }
    // Only a company database that is not Jet can be pointed at GroupTables. The probe is tested
    // before the call because calling an empty std::function throws.
    if (m_active->getDBType() == dskCompanyDatabase && !m_active->isJetDatabase()) {
        const auto& probe = groupTablesProbe();
        if (probe && probe())
            AdoConnectionUtilities::setProviderProperty(m_ado, QStringLiteral("Initial Catalog"), QStringLiteral("GroupTables"));
    }
    applyModeAndTimeout();
    return true;
}

bool clsWDOConnection::openConnection()
{
    if (!m_active) {
        if (!isConnectionOpen()) eveReopenRequired.raise();
        return false;
    }
    // Reuse needs an earlier successful synchronizeConnection as well as a matching address and
    // options. Without one, calling openConnection directly closes and reopens even an open
    // connection. Changing the time-out from 15 to 60 also forces a reopen.
    if (isConnectionOpen() && m_active->isSimilarAs(m_openedOn.get()) && m_hasLastSynchronized
        && m_lastOptions && m_lastOptions->isSimilarAs(m_options.get()))
        return true;
    // Checked before closing, so refusing a known bad address leaves a connection that is open on
    // another address untouched.
    if (m_failedOn && m_failedOn->isSameAs(m_active.get())) {
        if (!isConnectionOpen()) eveReopenRequired.raise();
        return false;
    }
    if (!closeConnection())
        return false;
    // The active address was checked above, so this fails only if a handler called during the
    // close has cleared it.
    if (!prepareConnection()) {
        if (!isConnectionOpen()) eveReopenRequired.raise();
        return false;
    }
    // The current folder of the process is never changed: text sources are read by path.
    WDOWaitPointer wait;
    if (!m_ado->open()) {
        // A refused open is an error of the provider: it is reported, and the address may be tried again.
        raiseError(m_ado->errorDescription());
        if (!isConnectionOpen()) eveReopenRequired.raise();
        return false;
    }
    // The schema and the opened-on address are brought up to date before eveOpened, so its
    // listeners see the new state of both.
    m_schema->synchronize();
    m_openedOn->assignObject(m_active.get());
    eveOpened.raise();
    return true;
}

bool clsWDOConnection::closeConnection()
{
    // Closing a closed connection succeeds and raises no events, so callers need not check first.
    if (!isConnectionOpen())
        return true;
    WDOWaitPointer wait;
    // Raised while the connection is still open, so that users of it can let go; eveClosed follows
    // once the catalog has been reset.
    eveFree.raise();
    AdoConnectionUtilities::closeConnection(m_ado);
    AdoConnectionUtilities::closeConnection(m_ado);
    m_schema->resetCatalog();
    eveClosed.raise();
    return true;
}

// Reopens with the connection string and properties already on m_ado, since prepareConnection is
// not run; only mode and time-out are refreshed. The opened-on address stays as it was and
// eveOpened is not raised.
bool clsWDOConnection::reOpenCurrentConnection()
{
    WDOWaitPointer wait;
    closeConnection();
    applyModeAndTimeout();
    if (!m_ado->open()) {
        raiseError(m_ado->errorDescription());
        if (!isConnectionOpen()) eveReopenRequired.raise();
        return false;
    }
    m_schema->synchronize();
    return true;
}

void clsWDOConnection::writeConnectionSchemaToDebugWindow(int schema_rowset_type_)
{
    if (!isConnectionOpen())
        return;
    AdoCatalog catalog(m_ado);
    // Tables, columns and primary keys are supported; a request for another rowset is logged and
    // lists nothing.
    if (schema_rowset_type_ != Ado::adSchemaTables && schema_rowset_type_ != Ado::adSchemaColumns
        && schema_rowset_type_ != Ado::adSchemaPrimaryKeys) {
        modCLShare::writeLogLine(QStringLiteral("Schema not supported."), llInfo);
        return;
    }
    for (const AdoTableInfo& t : catalog.tables()) {
        qDebug().noquote() << t.name << t.type;
        if (schema_rowset_type_ == Ado::adSchemaColumns)
            for (const AdoColumnInfo& c : catalog.columns(t.name))
                qDebug().noquote() << "  " << c.name << AdoTypeUtilities::getTypeName(c.type) << c.definedSize;
        if (schema_rowset_type_ == Ado::adSchemaPrimaryKeys)
            qDebug().noquote() << "  " << catalog.primaryKeyColumns(t.name).join(QStringLiteral(", "));
    }
}

// Copies options and schema only. The addresses and the engine connection stay this object's own,
// and nothing is opened or closed.
void clsWDOConnection::assignObject(const clsWDOConnection* other)
{
    if (!other || other == this)
        return;
    setConnectionOptions(other->m_options.get());
    setSchema(other->m_schema.get());
}

bool clsWDOConnection::isSameAs(const clsWDOConnection* other) const
{
    // Only the options are compared; two connections with different schemas or addresses can still
    // be the same here.
    return other && m_options->isSameAs(other->m_options.get());
}

bool clsWDOConnection::synchronizeConnection(bool& modified_)
{
    // A call made from a handler while a synchronisation is running returns false here and does
    // not recurse.
    if (m_busy.isBusy())
        return false;
    clsEventLock lock(m_busy);
    if (!openConnection())
        return false;
    // First run or a different address: the copies are renewed before the event, so handlers
    // already see the new state. modified_ is only ever set to true, so the caller must initialise
    // it.
    if (!m_hasLastSynchronized || !m_lastOpenedOn || !m_lastOpenedOn->isSimilarAs(m_openedOn.get())) {
        m_lastOptions = std::make_unique<clsWDOConnectionOptions>(*m_options);
        m_lastOpenedOn = std::make_unique<clsWDOAddress>(*m_openedOn);
        m_hasLastSynchronized = true;
        eveModified.raise();
        modified_ = true;
    } else if (!m_lastOptions->isSimilarAs(m_options.get())) {
        // Same address with other options: openConnection has already reopened with them, and
        // modified_ is left as it was.
        m_lastOptions = std::make_unique<clsWDOConnectionOptions>(*m_options);
        eveConnectionOptionsChanged.raise();
    }
    return true;
}

void clsWDOConnection::readObject(const QString& buffer_)
{
    if (buffer_.isEmpty())
        return;
    const auto& s = TaggedTextSerializer::instance();
    // A block that is absent leaves the matching part unchanged.
    if (s.hasTag(buffer_, m_options->getSaveTag()))
        m_options->readObject(s.readBlock(buffer_, m_options->getSaveTag()));
    if (s.hasTag(buffer_, QStringLiteral("Schema")))
        m_schema->readObject(s.readBlock(buffer_, QStringLiteral("Schema")));
}

QString clsWDOConnection::writeObject() const
{
    return TaggedTextSerializer::instance().writeBlock(getSaveTag(), m_options->writeObject() + m_schema->writeObject());
}

bool clsWDOConnection::renameSQLServerColumn(const QString& table, const QString& oldName, const QString& newName)
{
    if (!isConnectionOpen() || table.isEmpty() || oldName.isEmpty() || newName.isEmpty())
        return false;
    // The server's own rename statement, with every name a quoted identifier.
    AdoCatalog catalog(m_ado);
    if (!catalog.renameColumn(table, oldName, newName)) {
        // The failure goes to the shared error report and not through raiseError, so m_error and
        // eveError are not involved.
        modCLShare::reportError(QStringLiteral("clsWDOConnection.renameSQLServerColumn"), modCLShare::kErrRuntime,
                                catalog.errorDescription());
        return false;
    }
    return true;
}
