/*
 * Finds the base table and column behind each column of an active query by asking the database
 * library directly through the driver's native handle. The query's driver type picks the branch:
 * SQLite answers with names, PostgreSQL with numbers. On false, the list is left empty, because it
 * is cleared first and filled only after the checks have passed.
 */
#include "platform/recordset/AdoColumnOrigin.h"

#include "platform/recordset/PostgresClient.h"

#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>
#include <QVariant>

#include <sqlite3.h>

namespace {

template <typename Handle>
Handle* nativeHandle(const QVariant& v, const char* typeName)
{
    // The cast below trusts the stored type, so the type name has to match exactly; another
    // driver's handle gives null here instead of being read as the wrong pointer.
    if (!v.isValid() || qstrcmp(v.typeName(), typeName) != 0)
        return nullptr;
    return *static_cast<Handle* const*>(v.constData());
}

} // namespace

bool readColumnOrigins(const QSqlQuery& query, QList<AdoColumnOrigin>& origins)
{
    origins.clear();
    const QSqlResult* result = query.result();
    if (!result || !query.isActive() || !query.driver())
        return false;
    const int n = query.record().count();
    const QVariant handle = result->handle();
    switch (query.driver()->dbmsType()) {
    case QSqlDriver::SQLite: {
        sqlite3_stmt* stmt = nativeHandle<sqlite3_stmt>(handle, "sqlite3_stmt*");
        // Index i must mean the same column in the statement and in the record, so differing
        // counts give no origins at all.
        if (!stmt || sqlite3_column_count(stmt) != n)
            return false;
        for (int i = 0; i < n; ++i) {
            AdoColumnOrigin o;
            // SQLite returns null for an expression such as a+1, which leaves both strings empty.
            if (const char* table = sqlite3_column_table_name(stmt, i))
                o.table = QString::fromUtf8(table);
            if (const char* column = sqlite3_column_origin_name(stmt, i))
                o.column = QString::fromUtf8(column);
            origins << o;
        }
        return true;
    }
    case QSqlDriver::PostgreSQL: {
        const PGresult* res = nativeHandle<PGresult>(handle, "pg_result*");
        const PostgresClient* pq = PostgresClient::get();
        if (!res || !pq || pq->PQnfields(res) != n)
            return false;
        for (int i = 0; i < n; ++i) {
            AdoColumnOrigin o;
            o.tableOid = pq->PQftable(res, i);
            o.columnNumber = pq->PQftablecol(res, i);
            origins << o;
        }
        return true;
    }
    default:
        return false;
    }
}
