#pragma once

#include "data/core/clsWDORecordset.h"
#include "platform/recordset/AdoConnection.h"

#include <QString>
#include <QStringList>

#include <functional>

// The creation scripts of the company database, shipped in share/rallyon/sql: one for SQLite (the
// company file the program creates itself) and one for PostgreSQL (what an administrator runs on
// a shared server).
namespace modCompanyDatabaseScript {

QString getScriptPath(Ado::Engine engine);
// The statements of a script, without its comments.
QStringList splitStatements(const QString& script);
// Runs a script on an open connection as one transaction; error receives the reason of a failure.
bool runScript(const AdoConnectionPtr& connection, const QString& scriptPath, QString* error = nullptr);
// The rows a new company file carries besides the script's belong to the area that owns their
// classes: it installs their writer when the library loads; error receives the reason of a failure.
void setSampleRowsWriter(std::function<bool(const AdoConnectionPtr& connection, QString* error)> writer);
// Inserts one row of column/value pairs ("ID" left to the table) on the connection.
bool insertSampleRow(const AdoConnectionPtr& connection, const QString& table, const WDOColumnValuePairs& pairs,
                     QString* error = nullptr);
// Creates a company file (SQLite) at the path from the SQLite script. The file appears only when
// the whole script ran: a failure leaves no half-built file behind.
bool createCompanyFile(const QString& path, QString* error = nullptr);

} // namespace modCompanyDatabaseScript
