#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

struct sqlite3;
struct pg_conn;

// What the engines' own libraries offer beyond Qt Sql, reached through the native handles of
// Qt's SQLite and PostgreSQL drivers.
namespace AdoNative {

// The library handle of an open connection of that engine, or null.
sqlite3* sqliteHandle(const QSqlDatabase& database);
pg_conn* postgresHandle(const QSqlDatabase& database);

// The description of an executed query's columns, named as the engine names them (Qt's SQLite
// driver drops '"' from column names, so such a column could not be written back).
QSqlRecord resultRecord(const QSqlQuery& query);

// Case folding for every script, registered on each SQLite connection under a name of our own:
// an expression index on the built-in lower() must keep reading the same on every connection.
inline constexpr char kCaseFoldingFunction[] = "rallyon_lower";
bool registerCaseFolding(const QSqlDatabase& database);

} // namespace AdoNative
