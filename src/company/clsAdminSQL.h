#pragma once

#include "data/core/clsWDORecordset.h"
#include "platform/recordset/AdoConnection.h"

#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>

// One statement of the company database: SQL text in which "[name]" marks an identifier and "?"
// a value, and the values bound to the "?" in order. Names are quoted by the connection's
// dialect and values are always bound, so one text serves SQLite, PostgreSQL and ODBC.
struct AdminStatement
{
    QString text;
    QVariantList values;

    bool isEmpty() const { return text.trimmed().isEmpty(); }
};

// Runs the statements of the company database on the company session's connection, keeping the
// last failure's text. Rows come back as a recordset of their own, read from first to last.
class clsAdminSQL
{
public:
    using ConnectionProvider = std::function<AdoConnectionPtr()>;

    explicit clsAdminSQL(ConnectionProvider connection);

    // The open connection of the company session, or none.
    AdoConnectionPtr getConnection() const;
    Ado::Engine getEngine() const;
    AdoDialect getDialect() const;
    // The text as the engine reads it: every "[name]" outside literals becomes a quoted identifier.
    static QString toEngineText(const QString& text, const AdoDialect& dialect);

    // The rows of a query, standing on the first; none when it fails.
    std::shared_ptr<clsWDORecordset> query(const AdminStatement& statement);
    bool execute(const AdminStatement& statement, int* rowsAffected = nullptr);
    // An INSERT whose new row's ID the driver reports; an insert that gets no ID is undone and fails.
    bool insert(const AdminStatement& statement, int& newId);
    // Inserts one row of column/value pairs into the table; newId as for insert.
    bool insertRow(const QString& table, const WDOColumnValuePairs& pairs, int& newId);
    // Writes the pairs over the row whose "ID" is id; rowFound tells whether there was one.
    bool updateRow(const QString& table, int id, const WDOColumnValuePairs& pairs, bool& rowFound);

    // A database transaction on the connection; an inner one is a savepoint of the outer.
    bool beginTransaction();
    bool commitTransaction();
    bool rollbackTransaction();

    QString peekErrorMessage() const { return m_error; }
    QString readErrorMessage();
    void clearError() { m_error.clear(); }

    // A value as the engine stores it: date-times as text in the stored form (so no time zone
    // enters), a null text as an empty one, booleans as the engine keeps them.
    static QVariant toBoundValue(const QVariant& value, Ado::Engine engine);

private:
    bool prepare(class QSqlQuery& q, const AdoConnectionPtr& connection, const QString& text,
                 const QVariantList& values);
    QVariant readIdentity(class QSqlQuery& q, const AdoConnectionPtr& connection);
    bool fail(const QString& text);

    ConnectionProvider m_connection;
    QString m_error;
};
