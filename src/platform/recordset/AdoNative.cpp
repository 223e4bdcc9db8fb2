/*
 * Reaches through Qt's SQL drivers to the native SQLite and PostgreSQL handles and uses them for
 * what Qt Sql does not offer. The handle functions give null for a closed connection or another
 * engine's driver, and callers take that as their test. Column naming and the registration of the
 * case-folding function build on the same typed handle lookup.
 */
#include "platform/recordset/AdoNative.h"

#include <QSqlDriver>
#include <QSqlField>
#include <QSqlResult>

#include <libpq-fe.h>
#include <sqlite3.h>

namespace AdoNative {

namespace {

// The variant holds the pointer itself under a type name. The name must match exactly before the
// cast, or the memory would be read as a different type.
template <typename T>
T handleOf(const QVariant& handle, const char* typeName)
{
    if (!handle.isValid() || qstrcmp(handle.typeName(), typeName) != 0)
        return nullptr;
    return *static_cast<const T*>(handle.constData());
}

constexpr int kFoldOnStack = 512;

void foldCase(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    // NULL folds to NULL, as with SQLite's own text functions.
    if (argc != 1 || sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    // The value is not NULL here, so a missing text means that SQLite ran out of memory converting
    // it.
    if (!text) {
        sqlite3_result_error_nomem(context);
        return;
    }
    // Asked after sqlite3_value_text, so that it counts the bytes of the UTF-8 form.
    const int size = sqlite3_value_bytes(argv[0]);
    // Most values are short ASCII: they are folded here, without an allocation; only longer
    // text and text with other characters go through QString.
    bool ascii = true;
    bool upper = false;
    for (int i = 0; i < size && ascii; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        ascii = c < 0x80;
        upper = upper || (c >= 'A' && c <= 'Z');
    }
    if (ascii && !upper) {
        sqlite3_result_text(context, text, size, SQLITE_TRANSIENT);
        return;
    }
    if (ascii && size <= kFoldOnStack) {
        // Copied by SQLite into the result's own buffer, which it keeps from row to row.
        char folded[kFoldOnStack];
        for (int i = 0; i < size; ++i)
            folded[i] = (text[i] >= 'A' && text[i] <= 'Z') ? char(text[i] + ('a' - 'A')) : text[i];
        sqlite3_result_text(context, folded, size, SQLITE_TRANSIENT);
        return;
    }
    // Lower-casing may change the number of bytes, so the length is taken from the folded text.
    const QByteArray folded = QString::fromUtf8(text, size).toLower().toUtf8();
    sqlite3_result_text(context, folded.constData(), int(folded.size()), SQLITE_TRANSIENT);
}

} // namespace

sqlite3* sqliteHandle(const QSqlDatabase& database)
{
    if (!database.isOpen() || !database.driver())
        return nullptr;
    return handleOf<sqlite3*>(database.driver()->handle(), "sqlite3*");
}

pg_conn* postgresHandle(const QSqlDatabase& database)
{
    if (!database.isOpen() || !database.driver())
        return nullptr;
    // The driver declares the handle as PGconn*; Qt names the type after the struct.
    const QVariant handle = database.driver()->handle();
    if (auto* conn = handleOf<PGconn*>(handle, "pg_conn*"))
        return conn;
    // Tried second, for a driver that registers the handle under the alias.
    return handleOf<PGconn*>(handle, "PGconn*");
}

QSqlRecord resultRecord(const QSqlQuery& query)
{
    QSqlRecord record = query.record();
    const QSqlResult* result = query.result();
    auto* statement = result ? handleOf<sqlite3_stmt*>(result->handle(), "sqlite3_stmt*") : nullptr;
    // Not a SQLite result, or the columns do not line up one to one: Qt's own description stands.
    if (!statement || sqlite3_column_count(statement) != record.count())
        return record;
    QSqlRecord named;
    for (int i = 0; i < record.count(); ++i) {
        QSqlField field = record.field(i);
        if (const char* name = sqlite3_column_name(statement, i))
            field.setName(QString::fromUtf8(name));
        named.append(field);
    }
    return named;
}

bool registerCaseFolding(const QSqlDatabase& database)
{
    sqlite3* db = sqliteHandle(database);
    // SQLite accepts a function in an index expression only when it is marked deterministic. A
    // null handle makes the registration fail without a call.
    return db
           && sqlite3_create_function_v2(db, kCaseFoldingFunction, 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, foldCase,
                                         nullptr, nullptr, nullptr)
                  == SQLITE_OK;
}

} // namespace AdoNative
