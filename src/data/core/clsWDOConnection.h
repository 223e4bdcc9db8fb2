#pragma once

#include "data/core/WDOEvent.h"
#include "data/core/clsWDOAddress.h"
#include "data/core/clsWDOConnectionOptions.h"
#include "platform/recordset/AdoConnection.h"
#include "platform/recordset/clsEventQueue.h"

#include <QString>

#include <memory>

class clsWDOSchema;

// The connection of a data session: opens the engine connection on its active address (held by
// reference) with the login and options the address's kind needs, remembers the address it is
// open on and one on which opening failed, owns the schema and passes the schema's events on.
class clsWDOConnection
{
public:
    clsWDOConnection();
    ~clsWDOConnection();
    clsWDOConnection(const clsWDOConnection&) = delete;
    clsWDOConnection& operator=(const clsWDOConnection&) = delete;

    void setConnectionOptions(const clsWDOConnectionOptions* connection_options_);
    clsWDOConnectionOptions* getConnectionOptions() const { return m_options.get(); }
    void setSchema(const clsWDOSchema* schema_);
    clsWDOSchema* getSchema() const { return m_schema.get(); }
    void setOpenedOnAddress(const clsWDOAddress* address_);
    clsWDOAddress* getOpenedOnAddress() const { return m_openedOn.get(); }
    void setAdoConnection(const AdoConnectionPtr& ado_connection_);
    AdoConnectionPtr getAdoConnection() const { return m_ado; }
    void setActiveAddress(const std::shared_ptr<clsWDOAddress>& address_) { m_active = address_; }
    std::shared_ptr<clsWDOAddress> getActiveAddress() const { return m_active; }
    void setFailedOnAddress(const clsWDOAddress* address_);
    clsWDOAddress* getFailedOnAddress() const { return m_failedOn.get(); }
    void clearFailedOnAddress() { m_failedOn.reset(); }

    bool openConnection();
    bool closeConnection();
    bool reOpenCurrentConnection();
    bool isConnectionOpen() const;
    void writeConnectionSchemaToDebugWindow(int schema_rowset_type_);

    QString peekErrorMessage() const { return m_error; }
    QString readErrorMessage();

    void assignObject(const clsWDOConnection* connection_);
    bool isSameAs(const clsWDOConnection* connection_) const;
    bool isSimilarAs(const clsWDOConnection* connection_) const { return isSameAs(connection_); }
    bool synchronizeConnection(bool& modified_);
    void readObject(const QString& buffer_);
    QString writeObject() const;
    QString getSaveTag() const { return QStringLiteral("Connection"); }
    bool renameSQLServerColumn(const QString& table_name_, const QString& old_column_name_,
                               const QString& new_column_name_);

    WDOEvent<> eveModified;
    WDOEvent<> eveConnectionOptionsChanged;
    WDOEvent<const QString&> eveError;
    WDOEvent<> eveOpened;
    WDOEvent<> eveFree;
    WDOEvent<> eveClosed;
    // Raised as the connection ends, so commands that point at it let go of it.
    WDOEvent<> eveDestroying;
    WDOEvent<> eveReopenRequired;
    WDOEvent<> eveSchemaModified;
    WDOEvent<const QString&, const QString&> eveTableRenamed;
    WDOEvent<const QString&, const QString&, const QString&> eveColumnRenamed;

    // Whether a database of a name exists beside the company database (server company databases
    // keep card-source tables in "GroupTables"); installed by the company subsystem.
    static void setGroupTablesProbe(std::function<bool()> probe);

private:
    bool prepareConnection();
    void applyModeAndTimeout();
    void raiseError(const QString& text);
    void wireSchema();

    std::unique_ptr<clsWDOConnectionOptions> m_options;
    std::unique_ptr<clsWDOSchema> m_schema;
    AdoConnectionPtr m_ado;
    std::shared_ptr<clsWDOAddress> m_active;
    std::unique_ptr<clsWDOAddress> m_openedOn;
    std::unique_ptr<clsWDOAddress> m_failedOn;
    // What the last synchronisation saw: options and opened-on address.
    std::unique_ptr<clsWDOConnectionOptions> m_lastOptions;
    std::unique_ptr<clsWDOAddress> m_lastOpenedOn;
    bool m_hasLastSynchronized = false;
    QString m_error;
    clsEventQueue m_busy;
    WDOSubscription m_schemaGetActiveConnection;
    WDOSubscription m_schemaModified;
    WDOSubscription m_schemaTableRenamed;
    WDOSubscription m_schemaColumnRenamed;
};
