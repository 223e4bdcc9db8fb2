#pragma once

#include <QMap>
#include <QString>

// What a connection string says about secrets and protection, read without opening anything.
namespace ConnectionSecrets {

// The connection string without the password typed into it (its Password or PWD pairs, the
// password of a "scheme://user:password@host" address); the first such password goes to
// *password, empty when there was none.
QString withoutPassword(const QString& connectionString, QString* password);
// The pairs of a "postgresql://user:password@host:port/database?key=value" address, under the
// keys a key/value connection string uses (host, port, user id, password, database) and its
// query's own keys.
QMap<QString, QString> parsePostgresUrl(const QString& url);
// The libpq options of a PostgreSQL connection: the timeout and the TLS settings the connection
// string names (sslmode and the other ssl keys). An unknown sslmode is an error rather than a
// connection with less protection than was asked for.
QString postgresConnectOptions(const QMap<QString, QString>& keys, int timeoutSeconds, QString* error);

} // namespace ConnectionSecrets
