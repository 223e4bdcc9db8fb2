#pragma once

#include "platform/recordset/AdoDialect.h"
#include "platform/recordset/AdoTypes.h"

#include <QMap>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <memory>

// One connection to a data source, opened from an ADO-style connection string:
//   "Provider=SQLite;Data Source=<file>"                  SQLite file
//   "Provider=Microsoft.Jet.OLEDB.4.0;Data Source='<f>'"  SQLite file (the sample and company files)
//   "Provider=PostgreSQL;Host=..;Port=..;Database=..;User ID=..;Password=.."   PostgreSQL
//   "Provider=MSDASQL.1;Data Source=<dsn>" / "FILEDSN=<file>" / "DRIVER=..;..."  unixODBC
//   "File Name=<file.udl>"                                the connection string the file holds
// Provider properties ("User ID", "Password", "Jet OLEDB:Database Password", "Initial Catalog")
// take effect at the next open. Each connection has its own Qt connection name.
struct AdoTableDescriptions;

class AdoConnection
{
public:
    AdoConnection();
    ~AdoConnection();
    AdoConnection(const AdoConnection&) = delete;
    AdoConnection& operator=(const AdoConnection&) = delete;

    void setConnectionString(const QString& connectionString);
    QString connectionString() const { return m_connectionString; }
    // The connection string with its password masked, for logs and messages.
    QString maskedConnectionString() const;

    void setProperty(const QString& name, const QVariant& value);
    QVariant property(const QString& name) const;
    void clearProperties();

    void setMode(int mode) { m_mode = mode; }
    int mode() const { return m_mode; }
    void setConnectionTimeout(int seconds) { m_connectionTimeout = seconds; }
    int connectionTimeout() const { return m_connectionTimeout; }
    void setCommandTimeout(int seconds) { m_commandTimeout = seconds; }
    int commandTimeout() const { return m_commandTimeout; }

    bool open();
    bool close();
    int state() const;   // Ado::adStateOpen or Ado::adStateClosed
    bool isOpen() const;
    bool isReadOnly() const;

    Ado::Engine engine() const { return m_engine; }
    const AdoDialect& dialect() const { return m_dialect; }
    QSqlDatabase database() const;
    QString connectionName() const { return m_connectionName; }

    // Statements without rows; values bound to "?" placeholders in order.
    bool execute(const QString& sql, const QVariantList& values = {}, int* rowsAffected = nullptr);

    bool beginTrans();
    bool commitTrans();
    bool rollbackTrans();
    bool inTransaction() const { return m_transactionDepth > 0; }

    // Identity value of the last row inserted through this connection (Empty when none).
    QVariant lastInsertedIdentity() const { return m_lastIdentity; }
    void setLastInsertedIdentity(const QVariant& value) { m_lastIdentity = value; }

    // Table descriptions the catalogue read on this connection, kept until its structure changes
    // (a structure edit, a statement that changes structure, a rolled-back transaction, a new open).
    std::shared_ptr<AdoTableDescriptions>& tableDescriptions() { return m_descriptions; }
    void forgetTableDescriptions() { m_descriptions.reset(); }

    QString errorDescription() const { return m_error; }
    void setErrorDescription(const QString& text) { m_error = text; }
    void clearError() { m_error.clear(); }

    // Key/value pairs of a connection string; keys compared ignoring case, values unquoted.
    static QMap<QString, QString> parseConnectionString(const QString& connectionString);
    static QString maskPassword(const QString& connectionString);
    // The connection string held by a data-link file (UTF-16 or 8-bit), empty when none.
    static QString readDataLinkFile(const QString& path, QString* error = nullptr);

private:
    bool openSQLite(const QString& path);
    bool openPostgreSQL(const QMap<QString, QString>& keys);
    bool openODBC(const QString& odbcString);
    bool resolveAndOpen(const QString& connectionString, int depth);
    void applySessionSettings();
    bool endTrans(bool commit);

    QString m_connectionString;
    QMap<QString, QVariant> m_properties;   // keys lower-cased
    int m_mode = Ado::adModeReadWrite;
    int m_connectionTimeout = 15;
    int m_commandTimeout = 30;
    Ado::Engine m_engine = Ado::Engine::None;
    AdoDialect m_dialect;
    QString m_connectionName;
    QString m_error;
    QVariant m_lastIdentity;
    int m_transactionDepth = 0;
    bool m_open = false;
    std::shared_ptr<AdoTableDescriptions> m_descriptions;
};

using AdoConnectionPtr = std::shared_ptr<AdoConnection>;
