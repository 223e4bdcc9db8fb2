#pragma once

#include "platform/recordset/AdoConnection.h"

#include <QString>
#include <QStringList>

// The creation scripts of the company database, shipped in share/rallyon/sql: one for SQLite (the
// company file the program creates itself) and one for PostgreSQL (what an administrator runs on
// a shared server).
namespace modCompanyDatabaseScript {

QString getScriptPath(Ado::Engine engine);
// The statements of a script, without its comments.
QStringList splitStatements(const QString& script);
// Runs a script on an open connection as one transaction; error receives the reason of a failure.
bool runScript(const AdoConnectionPtr& connection, const QString& scriptPath, QString* error = nullptr);
// Adds the group over the sample database's attendees that a new company database carries.
bool addSampleCardSource(const AdoConnectionPtr& connection, QString* error = nullptr);
// Adds the location a new company database carries ("Main Lobby").
bool addSampleLocation(const AdoConnectionPtr& connection, QString* error = nullptr);
// Creates a company file (SQLite) at the path from the SQLite script. The file appears only when
// the whole script ran: a failure leaves no half-built file behind.
bool createCompanyFile(const QString& path, QString* error = nullptr);

} // namespace modCompanyDatabaseScript
