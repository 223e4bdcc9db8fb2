#pragma once

#include "platform/recordset/AdoConnection.h"
#include "platform/recordset/AdoTypes.h"

#include <QHash>
#include <QList>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

#include <memory>

// A column as the catalogue reads and creates it.
struct AdoColumnInfo
{
    QString name;
    int type = Ado::adVarWChar;
    int definedSize = 0;
    int precision = 0;
    int numericScale = 0;
    bool nullable = true;
    bool autoIncrement = false;
    int seed = 0;      // first value of an auto-number column; 0 or less: the server's own
    int ordinal = 0;   // 1-based position in the table
};

struct AdoKeyInfo
{
    QString name;
    int type = Ado::adKeyPrimary;   // Ado::KeyType
    QStringList columns;
    QString relatedTable;
    QStringList relatedColumns;
};

// type: "TABLE", "VIEW" or "SYSTEM TABLE".
struct AdoTableInfo
{
    QString name;
    QString type;
};

// procedureType: 3 returns rows (a view or stored query), 2 a procedure without rows.
struct AdoProcedureInfo
{
    QString name;
    int procedureType = 3;
};

// What the catalogue read of a connection's tables, by the name asked for, and the
// statements of row lookups prepared on it; the connection forgets it when the structure changes.
struct AdoTableDescriptions
{
    struct Kind
    {
        bool isView = false;
        quint32 oid = 0;   // PostgreSQL's object id of the table
    };
    QHash<QString, QString> storedNames;
    QHash<QString, QList<AdoColumnInfo>> columns;
    QHash<QString, QStringList> primaryKeys;
    QHash<QString, Kind> kinds;
    QHash<QString, std::shared_ptr<QSqlQuery>> prepared;
    // Descriptions the layers above derive from these, by a key of their own; forgotten with them.
    QHash<QString, std::shared_ptr<void>> derived;
};

// Schema reads and structure edits of one connection (SQLite, PostgreSQL, ODBC).
// Names are always quoted identifiers; blanks, quotes and dots in them are kept.
class AdoCatalog
{
public:
    explicit AdoCatalog(const AdoConnectionPtr& connection = {});

    void setActiveConnection(const AdoConnectionPtr& connection) { m_connection = connection; }
    AdoConnectionPtr activeConnection() const { return m_connection; }
    bool isAvailable() const;

    QList<AdoTableInfo> tables();
    QList<AdoProcedureInfo> procedures();
    // The stored name of a table (its letter case), empty when no table or view has the name.
    QString findTable(const QString& name);
    bool tableExists(const QString& name) { return !findTable(name).isEmpty(); }
    QList<AdoColumnInfo> columns(const QString& tableName);
    QList<AdoKeyInfo> keys(const QString& tableName);
    QStringList primaryKeyColumns(const QString& tableName);
    // Whether a table is a view, and PostgreSQL's object id of it.
    AdoTableDescriptions::Kind tableKind(const QString& tableName);
    // A statement prepared once on the connection and kept for the next run of the same text;
    // null when it does not prepare. The caller ends its results (finish) when done with them.
    std::shared_ptr<QSqlQuery> preparedQuery(const QString& sql);

    // SQLite and ODBC sources need at least one column: a table created without columns gets a
    // placeholder column there, which the first added column replaces.
    bool createTable(const QString& tableName, const QList<AdoColumnInfo>& columns = {});
    bool renameTable(const QString& oldName, const QString& newName);
    bool dropTable(const QString& tableName);
    // The stored type is written back into the column.
    bool addColumn(const QString& tableName, AdoColumnInfo& column);
    bool renameColumn(const QString& tableName, const QString& oldName, const QString& newName);
    bool dropColumn(const QString& tableName, const QString& columnName);
    bool addKey(const QString& tableName, const AdoKeyInfo& key);
    // The first value the table's auto-number column hands out.
    bool setAutoNumberStart(const QString& tableName, const AdoColumnInfo& column);

    QString errorDescription() const { return m_error; }
    void clearError() { m_error.clear(); }

    static QString placeholderColumnName();

private:
    AdoTableDescriptions* descriptions();
    QString readTableName(const QString& name);
    QList<AdoColumnInfo> readColumns(const QString& tableName);
    QStringList readPrimaryKeyColumns(const QString& tableName);
    bool run(const QString& sql);
    QString columnDefinition(const AdoColumnInfo& column, bool inCreate) const;
    bool rebuildSQLiteTable(const QString& tableName, const AdoColumnInfo& column);
    bool copySQLiteTable(const QString& tableName, const QString& temp, const QString& definition,
                         const QStringList& columns, bool numberRows, const QStringList& dependents);

    AdoConnectionPtr m_connection;
    QString m_error;
};
