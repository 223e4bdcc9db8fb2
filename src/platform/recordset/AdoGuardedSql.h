#pragma once

#include "platform/recordset/AdoConnection.h"

#include <QSqlQuery>
#include <QString>
#include <QVariantList>

// The one door for SQL that a user typed (custom filters, sorts and tables): it runs as exactly
// one statement that cannot change the data, and leaves the session as it found it.
//   PostgreSQL  the extended query protocol, which accepts one statement only, inside a
//               read-only transaction (or savepoint) that is rolled back; advisory locks the
//               statement took are released
//   SQLite      the engine's own parser: a second statement or one that writes is refused, and
//               the statement runs with the connection set to query only
//   ODBC        no protocol keeps a text to one statement: a lexer that knows the comments and
//               quoting of the target refuses a second one, and the statement runs in a
//               transaction (or savepoint) that is rolled back
// Values are driver values, bound to the "?" placeholders in order.
namespace AdoGuardedSql {

// The rows of the statement, read in full, as a query that stands before its first row.
bool select(AdoConnection& connection, const QString& sql, const QVariantList& values, QSqlQuery& rows, QString& error);
// The statement run for its effect on nothing but its own error (a check that it runs).
bool execute(AdoConnection& connection, const QString& sql, const QVariantList& values, int* rowsAffected,
             QString& error);

QString singleStatementError();

} // namespace AdoGuardedSql
