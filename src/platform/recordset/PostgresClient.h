#pragma once

#include <QString>

#include <libpq-fe.h>

// The PostgreSQL client library's calls the recordset makes on the driver's own connection and
// results. The library is opened on first use rather than linked: a connection to PostgreSQL has
// already brought it in through Qt's driver, and a start with SQLite never needs it.
struct PostgresClient
{
#define RALLYON_PQ_CALLS(X)                                                                                   \
    X(PQclear) X(PQcmdTuples) X(PQerrorMessage) X(PQexec) X(PQexecParams) X(PQfmod) X(PQfname) X(PQfreemem)  \
    X(PQfsize) X(PQftable) X(PQftablecol) X(PQftype) X(PQgetisnull) X(PQgetvalue) X(PQnfields) X(PQntuples) \
    X(PQresultErrorMessage) X(PQresultStatus) X(PQtransactionStatus) X(PQunescapeBytea)
#define RALLYON_PQ_MEMBER(name) decltype(&::name) name = nullptr;
    RALLYON_PQ_CALLS(RALLYON_PQ_MEMBER)
#undef RALLYON_PQ_MEMBER

    // The loaded library; null (with the reason in *error) when it or one of its calls is missing.
    static const PostgresClient* get(QString* error = nullptr);
};
