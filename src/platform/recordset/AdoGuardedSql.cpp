/*
 * Runs one SQL text under a guard chosen by the connection's engine and hands back its outcome.
 * Both select and execute go through run, which clears the error and passes the text to the
 * SQLite, PostgreSQL or ODBC runner. A runner checks the text, sets up its guard, runs the
 * statement and copies the complete result into an Outcome before it undoes the guard. That order
 * matters: after the undo no engine cursor is left to read from. select then wraps the Outcome in
 * HeldRows behind an ordinary QSqlQuery, while execute keeps just the success flag and the row
 * count.
 */
#include "platform/recordset/AdoGuardedSql.h"

#include "platform/recordset/AdoNative.h"
#include "platform/recordset/AdoSqlText.h"
#include "platform/recordset/PostgresClient.h"

#include <QDateTime>
#include <QLocale>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlResult>
#include <QSet>

#include <sqlite3.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {
// Reached only after runPostgreSQL has made sure the client library is loaded.
const PostgresClient& pq() { return *PostgresClient::get(); }
} // namespace

namespace AdoGuardedSql {

namespace {

QString readOnlyError() { return QStringLiteral("The SQL text may only read data."); }

// A statement's outcome, read in full before the guard ends.
struct Outcome
{
    QSqlRecord record;
    std::vector<QVector<QVariant>> rows;
    // Stays -1 until a statement has reported a count; execute turns a negative count into 0 for
    // its caller.
    int rowsAffected = -1;
    bool isSelect = false;
};

// Rows held in memory behind a QSqlQuery, so the recordset reads them like any other query.
class HeldRows final : public QSqlResult
{
public:
    // QSqlQuery steps through a result only when it is marked active and a select, so both flags
    // are set by hand here. Standing before the first row makes the caller's first next() land on
    // row 0.
    HeldRows(const QSqlDriver* driver, Outcome outcome) : QSqlResult(driver), m_outcome(std::move(outcome))
    {
        setSelect(m_outcome.isSelect);
        setActive(true);
        setAt(QSql::BeforeFirstRow);
    }

protected:
    QVariant data(int i) override
    {
        const int row = at();
        // The position is negative before the first row and after the last, so it must be checked
        // before it serves as an index; a cell outside the rows reads as an invalid value.
        if (row < 0 || row >= size() || i < 0 || i >= m_outcome.rows[size_t(row)].size())
            return QVariant();
        return m_outcome.rows[size_t(row)].at(i);
    }
    bool isNull(int i) override { return data(i).isNull(); }
    // There is no statement behind these rows, so running a new text on this result is refused.
    bool reset(const QString&) override { return false; }
    bool fetch(int i) override
    {
        // On an empty result fetchLast asks for row -1 and fetchFirst for row 0; both fail here
        // and leave the position as it was.
        if (i < 0 || i >= size())
            return false;
        setAt(i);
        return true;
    }
    bool fetchFirst() override { return fetch(0); }
    bool fetchLast() override { return fetch(size() - 1); }
    int size() override { return int(m_outcome.rows.size()); }
    int numRowsAffected() override { return m_outcome.rowsAffected; }
    QSqlRecord record() const override { return m_outcome.record; }

private:
    Outcome m_outcome;
};

// Runs the statement through Qt Sql and reads every row.
bool runQt(const QSqlDatabase& db, const QString& sql, const QVariantList& values, Outcome& out, QString& error)
{
    QSqlQuery q(db);
    // Rows are copied out once and in order, so the driver need not keep them for going back. This
    // has to be set before the query runs.
    q.setForwardOnly(true);
    bool ok;
    // Without values the text goes to the driver directly; with values it is prepared, and the
    // first failing step skips the rest so that lastError still belongs to it.
    if (values.isEmpty()) {
        ok = q.exec(sql);
    } else {
        ok = q.prepare(sql);
        for (int i = 0; ok && i < values.size(); ++i)
            q.bindValue(i, values.at(i));
        if (ok)
            ok = q.exec();
    }
    if (!ok) {
        error = q.lastError().text();
        return false;
    }
    out.rowsAffected = q.numRowsAffected();
    out.isSelect = q.isSelect();
    if (out.isSelect) {
        // Taken while the query is still active, with the names the engine itself gives; its count
        // also sets the width of each row read below.
        out.record = AdoNative::resultRecord(q);
        const int n = out.record.count();
        while (q.next()) {
            QVector<QVariant> row(n);
            for (int i = 0; i < n; ++i)
                row[i] = q.value(i);
            out.rows.push_back(std::move(row));
        }
        // next() returns false at the end of the rows and also on a failure midway. Without this
        // check a result cut short would pass for a complete one.
        if (q.lastError().isValid()) {
            error = q.lastError().text();
            return false;
        }
    }
    return true;
}

// ---- SQLite: the engine's parser says how many statements there are and whether one writes

bool checkSQLite(sqlite3* db, const QString& sql, QString& error)
{
    // The tail that SQLite returns is a pointer into these bytes, so the rest of the text is
    // measured in UTF-8 bytes and not in QString characters.
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    // Compiles the first statement without running it and leaves tail just past it.
    if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &statement, &tail) != SQLITE_OK) {
        error = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_finalize(statement);
        return false;
    }
    // A null statement means the text held nothing to run, such as a lone comment. The column
    // count is tested too because SQLite also reports statements like BEGIN as read only, though
    // they return no rows. All this must be read before the statement is finalized.
    const bool readOnly = statement && sqlite3_stmt_readonly(statement) && sqlite3_column_count(statement) > 0;
    sqlite3_finalize(statement);
    // For "SELECT 1; SELECT 2" the first statement uses 9 bytes and " SELECT 2" is left, so the
    // text is refused. For "SELECT 1; " only a space is left, which trims to nothing and passes. A
    // comment after the semicolon counts as further text.
    const qsizetype used = tail ? tail - text.constData() : text.size();
    if (!statement || !text.mid(used).trimmed().isEmpty()) {
        error = singleStatementError();
        return false;
    }
    if (!readOnly) {
        error = readOnlyError();
        return false;
    }
    return true;
}

bool runSQLite(AdoConnection& connection, const QString& sql, const QVariantList& values, Outcome& out, QString& error)
{
    const QSqlDatabase db = connection.database();
    sqlite3* handle = AdoNative::sqliteHandle(db);
    if (!handle) {
        error = QStringLiteral("The connection is not open.");
        return false;
    }
    if (!checkSQLite(handle, sql, error))
        return false;
    QSqlQuery state(db);
    // Remembers whether the caller had already set the connection to query only, so that the end
    // of this run does not switch off a setting it did not make. If the setting cannot be read it
    // counts as off.
    const bool wasQueryOnly = state.exec(QStringLiteral("PRAGMA query_only")) && state.next() && state.value(0).toInt() != 0;
    state.finish();
    if (!wasQueryOnly && !state.exec(QStringLiteral("PRAGMA query_only = ON"))) {
        error = state.lastError().text();
        return false;
    }
    const bool ok = runQt(db, sql, values, out, error);
    // Put back after a failed run too, since the connection is shared with code that writes. The
    // rows are already in out and the query inside runQt is gone.
    if (!wasQueryOnly)
        state.exec(QStringLiteral("PRAGMA query_only = OFF"));
    return ok;
}

// ---- ODBC: a lexer for the target, and a transaction that is rolled back

bool runODBC(AdoConnection& connection, const QString& sql, const QVariantList& values, Outcome& out, QString& error)
{
    const QSqlDatabase db = connection.database();
    // The target database decides which comment and quoting rules the lexer uses; a connection
    // without a driver counts as unknown.
    const auto dbms = db.driver() ? db.driver()->dbmsType() : QSqlDriver::UnknownDbms;
    // Checked before the transaction begins, so a refused text leaves nothing to undo.
    if (!AdoSqlText::isSingleStatement(sql, AdoSqlText::rulesFor(dbms))) {
        error = singleStatementError();
        return false;
    }
    if (!connection.beginTrans()) {
        error = QStringLiteral("The SQL text cannot run: the data source offers no transaction to undo it in. ")
                + connection.errorDescription();
        return false;
    }
    const bool ok = runQt(db, sql, values, out, error);
    // Rolled back after success as well as failure; the rows were copied before this point.
    connection.rollbackTrans();
    return ok;
}

// ---- PostgreSQL: the extended query protocol takes exactly one statement

constexpr Oid kBool = 16, kBytea = 17, kInt8 = 20, kInt2 = 21, kInt4 = 23, kRegProc = 24, kXid = 28, kCid = 29,
              kFloat4 = 700, kFloat8 = 701, kDate = 1082, kTime = 1083, kTimestamp = 1114, kTimestampTz = 1184,
              kTimeTz = 1266, kBit = 1560, kVarBit = 1562, kNumeric = 1700, kVoid = 2278;

// Hands a result back to libpq on every way out, early returns included. A bare PgResult(...)
// around PQexec runs a command and drops its result at once.
struct ClearResult
{
    void operator()(PGresult* r) const { pq().PQclear(r); }
};
using PgResult = std::unique_ptr<PGresult, ClearResult>;

QString pgError(PGconn* conn, const PGresult* result)
{
    // The message of the result is preferred; the connection's message serves when there is no
    // result or its text is empty.
    const char* text = result ? pq().PQresultErrorMessage(result) : nullptr;
    return QString::fromUtf8(text && *text ? text : pq().PQerrorMessage(conn)).trimmed();
}

bool succeeded(const PGresult* r)
{
    // A missing result counts as a fatal error. Any status other than the two below also fails,
    // including the one libpq gives for an empty query.
    const ExecStatusType status = r ? pq().PQresultStatus(r) : PGRES_FATAL_ERROR;
    return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
}

// Our own fixed texts around the statement; the last result is the snapshot of advisory locks.
const char* const kLocksHeld = "SELECT classid::text || '/' || objid::text || '/' || objsubid::text || '/' || mode "
                               "FROM pg_locks WHERE locktype = 'advisory' AND pid = pg_backend_pid() AND granted";

// Runs the given commands and the lock query as one string and fills locks from the answer. PQexec
// returns the result of the last command, or of the first one that fails, so one check covers them
// all. The commands must end in a semicolon because the query is appended directly.
bool locksHeld(PGconn* conn, const QByteArray& commands, QSet<QString>& locks, QString& error)
{
    const PgResult r(pq().PQexec(conn, (commands + kLocksHeld).constData()));
    if (!succeeded(r.get())) {
        error = pgError(conn, r.get());
        return false;
    }
    // The set is replaced, not added to; an entry looks like "1/7/1/ExclusiveLock".
    locks.clear();
    for (int i = 0; i < pq().PQntuples(r.get()); ++i)
        locks.insert(QString::fromUtf8(pq().PQgetvalue(r.get(), i, 0)));
    return true;
}

// Releases the session's advisory locks that the statement took; the caller's own stay held.
void releaseNewLocks(PGconn* conn, const QSet<QString>& before, const QSet<QString>& after)
{
    if (after.isEmpty())
        return;
    // With no locks held beforehand, everything held now came from the statement and one call
    // releases it. Otherwise the new ones are released one by one, so that the caller's are not
    // touched.
    if (before.isEmpty()) {
        PgResult(pq().PQexec(conn, "SELECT pg_advisory_unlock_all()"));
        return;
    }
    for (const QString& lock : after) {
        if (before.contains(lock))
            continue;
        const QStringList parts = lock.split(QLatin1Char('/'));
        if (parts.size() != 4)
            continue;
        // A shared lock is released by a function of its own; the exclusive one would not find it.
        const bool shared = parts.at(3) == QLatin1String("ShareLock");
        // An objsubid of 1 marks a lock on one 64-bit key, whose upper half is classid and lower
        // half objid: key 4294967303 shows as 1 and 7, and (1 << 32) | 7 gives it back. Otherwise
        // the lock has two 32-bit keys, shown unsigned; the cast through oid to int turns
        // 4294967295 back into -1.
        const QString call = parts.at(2) == QLatin1String("1")
                                 ? QStringLiteral("SELECT pg_advisory_unlock%1(((%2::bigint) << 32) | %3::bigint)")
                                 : QStringLiteral("SELECT pg_advisory_unlock%1(%2::oid::int, %3::oid::int)");
        const QByteArray sql = call.arg(shared ? QStringLiteral("_shared") : QString(), QString::number(parts.at(0).toLongLong()),
                                        QString::number(parts.at(1).toLongLong()))
                                   .toUtf8();
        // A lock taken more than once is held until released as often.
        for (int n = 0; n < 10000; ++n) {
            const PgResult r(pq().PQexec(conn, sql.constData()));
            // The unlock call answers 't' for each hold it releases. A lock taken three times
            // gives three, and the fourth call answers 'f' and ends the loop.
            if (!succeeded(r.get()) || pq().PQntuples(r.get()) != 1 || pq().PQgetvalue(r.get(), 0, 0)[0] != 't')
                break;
        }
    }
}

// The parallel arrays that PQexecParams takes, one entry per parameter. values points into texts,
// so texts must not be resized once pointers are set, and the whole must live until the call
// returns.
struct PgParameters
{
    std::vector<Oid> types;
    std::vector<QByteArray> texts;
    std::vector<const char*> values;
    std::vector<int> lengths;
    std::vector<int> formats;
};

bool pgParameters(const QVariantList& values, PgParameters& p, QString& error)
{
    const size_t n = size_t(values.size());
    // Type 0 lets the server infer the type from where the placeholder stands, and a null value
    // pointer sends NULL. A null value therefore needs nothing beyond these defaults.
    p.types.assign(n, 0);
    p.texts.assign(n, QByteArray());
    p.values.assign(n, nullptr);
    p.lengths.assign(n, 0);
    p.formats.assign(n, 0);
    for (size_t i = 0; i < n; ++i) {
        const QVariant& v = values.at(qsizetype(i));
        if (!v.isValid() || v.isNull())
            continue;
        QByteArray& text = p.texts[i];
        switch (v.metaType().id()) {
        case QMetaType::Bool:
            p.types[i] = kBool;
            text = v.toBool() ? "true" : "false";
            break;
        case QMetaType::Int: case QMetaType::Short: case QMetaType::UShort: case QMetaType::Char: case QMetaType::UChar:
        case QMetaType::SChar:
            p.types[i] = kInt4;
            text = QByteArray::number(v.toInt());
            break;
        // An unsigned 32-bit value can reach 4294967295, beyond int4, so it goes as int8.
        case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::Long:
            p.types[i] = kInt8;
            text = QByteArray::number(v.toLongLong());
            break;
        // An unsigned 64-bit value can exceed the largest int8, so it goes as numeric.
        case QMetaType::ULongLong: case QMetaType::ULong:
            p.types[i] = kNumeric;
            text = QByteArray::number(v.toULongLong());
            break;
        case QMetaType::Double: case QMetaType::Float: {
            const double d = v.toDouble();
            p.types[i] = kNumeric;
            // The shortest text that reads back as the same double: 0.1 is sent as "0.1" without a
            // tail of binary digits. NaN and the infinities are written as words the server knows.
            text = std::isnan(d) ? QByteArray("NaN") : std::isinf(d) ? QByteArray(d > 0 ? "Infinity" : "-Infinity")
                                                                  : QString::number(d, 'g', QLocale::FloatingPointShortest).toLatin1();
            break;
        }
        case QMetaType::QDateTime:
            // A date-time without zone goes as written, read by the column's own type.
            text = v.toDateTime().toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toLatin1();
            break;
        case QMetaType::QDate:
            text = v.toDate().toString(QStringLiteral("yyyy-MM-dd")).toLatin1();
            break;
        case QMetaType::QTime:
            text = v.toTime().toString(QStringLiteral("HH:mm:ss.zzz")).toLatin1();
            break;
        case QMetaType::QByteArray:
            p.types[i] = kBytea;
            text = v.toByteArray();
            // Format 1 sends the bytes as they are, without escaping. libpq then needs the length,
            // since the data may contain zero bytes.
            p.formats[i] = 1;
            p.lengths[i] = int(text.size());
            break;
        default: {
            const QString s = v.toString();
            // Text parameters travel as C strings, so everything after a NUL would be silently
            // dropped.
            if (s.contains(QChar(0))) {
                error = QStringLiteral("PostgreSQL text cannot hold a NUL character.");
                return false;
            }
            text = s.toUtf8();
            break;
        }
        }
        // Taken only now that the text has its final content, because an assignment may move its
        // bytes.
        p.values[i] = text.constData();
    }
    return true;
}

// Used for both the column description and the values, so the two agree on a type; types not
// listed, such as text and uuid, are read as strings.
QMetaType pgMetaType(Oid type)
{
    switch (type) {
    case kBool: return QMetaType(QMetaType::Bool);
    case kInt8: return QMetaType(QMetaType::LongLong);
    case kInt2: case kInt4: case kVoid: case kRegProc: case kXid: case kCid: return QMetaType(QMetaType::Int);
    case kNumeric: case kFloat4: case kFloat8: return QMetaType(QMetaType::Double);
    case kDate: return QMetaType(QMetaType::QDate);
    case kTime: case kTimeTz: return QMetaType(QMetaType::QTime);
    case kTimestamp: case kTimestampTz: return QMetaType(QMetaType::QDateTime);
    case kBytea: return QMetaType(QMetaType::QByteArray);
    default: return QMetaType(QMetaType::QString);
    }
}

// The column description as Qt's PostgreSQL driver gives it.
QSqlRecord pgRecord(const PGresult* r)
{
    QSqlRecord record;
    for (int i = 0; i < pq().PQnfields(r); ++i) {
        const Oid type = pq().PQftype(r, i);
        QSqlField f(QString::fromUtf8(pq().PQfname(r, i)), pgMetaType(type));
        // libpq gives -1 as the size of a variable-length type and -1 as the modifier of a column
        // declared without one.
        int length = pq().PQfsize(r, i);
        int precision = pq().PQfmod(r, i);
        if (type == kTimestamp || type == kTimestampTz) {
            precision = 3;
        } else if (type == kNumeric) {
            if (precision != -1) {
                // The modifier holds precision and scale together, plus 4. For numeric(10,2) it is
                // 655366: the upper half gives 10, and taking off 4 leaves 2 in the lower half.
                length = precision >> 16;
                precision = (precision - 4) & 0xffff;
            }
        } else if (type == kBit || type == kVarBit) {
            // For bit types the modifier is the declared length itself.
            length = precision;
            precision = -1;
        } else if (length == -1 && precision >= 4) {
            // A declared text length is stored plus 4: varchar(20) has the modifier 24.
            length = precision - 4;
            precision = -1;
        }
        f.setLength(length);
        f.setPrecision(precision);
        record.append(f);
    }
    return record;
}

// A value as Qt's PostgreSQL driver reads it, except a date-time without zone: its text as
// stored, which the recordset reads as written on every client time zone.
QVariant pgValue(const PGresult* r, int row, int column, QSql::NumericalPrecisionPolicy policy)
{
    const Oid type = pq().PQftype(r, column);
    const QMetaType meta = pgMetaType(type);
    if (pq().PQgetisnull(r, row, column))
        return QVariant(meta, nullptr);
    const char* value = pq().PQgetvalue(r, row, column);
    switch (meta.id()) {
    case QMetaType::Bool: return value[0] == 't';
    case QMetaType::LongLong: return QByteArray(value).toLongLong();
    case QMetaType::Int: return QByteArray(value).toInt();
    case QMetaType::Double: {
        // The digits stay as text here, because a double could not hold a long numeric exactly.
        if (type == kNumeric && policy == QSql::HighPrecision)
            return QString::fromLatin1(value);
        bool ok = false;
        double d = QByteArray(value).toDouble(&ok);
        if (!ok) {
            // The server writes these values as NaN, Infinity and -Infinity; any other text that
            // is no number gives an invalid value.
            const QByteArray word = QByteArray(value).toLower();
            if (word == "nan") d = qQNaN();
            else if (word == "infinity") d = qInf();
            else if (word == "-infinity") d = -qInf();
            else return QVariant();
        }
        // The low-precision policies cut off the fraction, so 7.9 becomes 7; they apply to numeric
        // columns and leave the float types alone.
        if (type == kNumeric && policy == QSql::LowPrecisionInt64) return qlonglong(d);
        if (type == kNumeric && policy == QSql::LowPrecisionInt32) return int(d);
        return d;
    }
    case QMetaType::QDate: return QDate::fromString(QString::fromLatin1(value), Qt::ISODate);
    case QMetaType::QTime: return QTime::fromString(QString::fromLatin1(value), Qt::ISODate);
    case QMetaType::QDateTime: {
        QString text = QString::fromLatin1(value);
        if (type == kTimestamp)
            return text;
        // The server shortens a whole-hour offset, as in "12:00:00+02", where the third character
        // from the end is the sign; it becomes "+02:00" for the ISO parser. In "+05:30" that
        // character is a colon and the text stays as it is.
        const QChar sign = text.size() > 3 ? text.at(text.size() - 3) : QChar();
        if (sign == u'+' || sign == u'-')
            text += QStringLiteral(":00");
        return QDateTime::fromString(text, Qt::ISODate).toLocalTime();
    }
    case QMetaType::QByteArray: {
        size_t length = 0;
        unsigned char* bytes = pq().PQunescapeBytea(reinterpret_cast<const unsigned char*>(value), &length);
        // Copied with its length, as the data may contain zero bytes, before libpq's buffer is
        // freed.
        const QByteArray data(reinterpret_cast<const char*>(bytes), qsizetype(length));
        pq().PQfreemem(bytes);
        return data;
    }
    default: return QString::fromUtf8(value);
    }
}

bool runPostgreSQL(AdoConnection& connection, const QString& sql, const QVariantList& values, Outcome& out,
                   QString& error)
{
    const QSqlDatabase db = connection.database();
    PGconn* conn = AdoNative::postgresHandle(db);
    if (!conn) {
        error = QStringLiteral("The connection is not open.");
        return false;
    }
    if (!PostgresClient::get(&error))
        return false;
    int placeholders = 0;
    const QByteArray text = AdoSqlText::numberedPlaceholders(sql, AdoSqlText::postgresRules(), &placeholders).toUtf8();
    // Count and values are checked before any command is sent, so a refusal here leaves no
    // transaction behind.
    if (placeholders != values.size()) {
        error = QStringLiteral("The SQL text has %1 placeholders for %2 values.").arg(placeholders).arg(values.size());
        return false;
    }
    PgParameters params;
    if (!pgParameters(values, params, error))
        return false;

    // Rows of another query still on their way are dropped first, as a new query of the driver
    // would; then inside the caller's transaction a savepoint stands for one of our own.
    if (pq().PQtransactionStatus(conn) == PQTRANS_ACTIVE)
        PgResult(pq().PQexec(conn, ""));
    const PGTransactionStatusType status = pq().PQtransactionStatus(conn);
    // A transaction that has already failed counts as nested too: the server then refuses the
    // SAVEPOINT, and its error is returned before the typed text runs.
    const bool nested = status == PQTRANS_INTRANS || status == PQTRANS_INERROR;
    QSet<QString> before, after;
    if (!locksHeld(conn, nested ? "SAVEPOINT rallyon_guard; SET TRANSACTION READ ONLY; " : "BEGIN READ ONLY; ", before,
                   error))
        return false;
    const int n = int(values.size());
    // The closing 0 asks for results as text, the form that pgValue parses.
    const PgResult r(pq().PQexecParams(conn, text.constData(), n, params.types.data(), params.values.data(),
                                  params.lengths.data(), params.formats.data(), 0));
    bool ok = succeeded(r.get());
    if (!ok) {
        error = pgError(conn, r.get());
    } else {
        out.isSelect = pq().PQresultStatus(r.get()) == PGRES_TUPLES_OK;
        // The count comes as text and is empty for commands that have none, which reads as 0.
        out.rowsAffected = QByteArray(pq().PQcmdTuples(r.get())).toInt();
        if (out.isSelect) {
            out.record = pgRecord(r.get());
            const int columns = pq().PQnfields(r.get());
            const QSql::NumericalPrecisionPolicy policy = db.numericalPrecisionPolicy();
            out.rows.reserve(size_t(pq().PQntuples(r.get())));
            for (int row = 0; row < pq().PQntuples(r.get()); ++row) {
                QVector<QVariant> cells(columns);
                for (int c = 0; c < columns; ++c)
                    cells[c] = pgValue(r.get(), row, c, policy);
                out.rows.push_back(std::move(cells));
            }
        }
    }
    QString endError;
    // Runs after a failed statement too: the rollback clears the failed state, without which the
    // lock query would be refused. Rolling back to a savepoint keeps it in place, so it is
    // released as well.
    if (!locksHeld(conn, nested ? "ROLLBACK TO SAVEPOINT rallyon_guard; RELEASE SAVEPOINT rallyon_guard; " : "ROLLBACK; ",
                   after, endError)) {
        // If the statement had already failed, its own error is kept, as it tells the caller more.
        if (ok)
            error = endError;
        return false;
    }
    // Locks bound to the transaction ended with the rollback, so those in after are the ones that
    // outlast it.
    releaseNewLocks(conn, before, after);
    return ok;
}

bool run(AdoConnection& connection, const QString& sql, const QVariantList& values, Outcome& out, QString& error)
{
    error.clear();
    if (!connection.isOpen()) {
        error = QStringLiteral("The connection is not open.");
        return false;
    }
    switch (connection.engine()) {
    case Ado::Engine::SQLite: return runSQLite(connection, sql, values, out, error);
    case Ado::Engine::PostgreSQL: return runPostgreSQL(connection, sql, values, out, error);
    case Ado::Engine::ODBC: return runODBC(connection, sql, values, out, error);
    default: break;
    }
    error = QStringLiteral("The connection is not open.");
    return false;
}

} // namespace

QString singleStatementError() { return QStringLiteral("The SQL text must be a single statement."); }

bool select(AdoConnection& connection, const QString& sql, const QVariantList& values, QSqlQuery& rows, QString& error)
{
    Outcome out;
    if (!run(connection, sql, values, out, error))
        return false;
    // The query takes ownership of the HeldRows. On failure the caller's rows are left as they
    // were.
    rows = QSqlQuery(new HeldRows(connection.database().driver(), std::move(out)));
    return true;
}

bool execute(AdoConnection& connection, const QString& sql, const QVariantList& values, int* rowsAffected,
             QString& error)
{
    Outcome out;
    const bool ok = run(connection, sql, values, out, error);
    // The pointer may be null; a failed run reports 0 rows.
    if (rowsAffected)
        *rowsAffected = ok ? qMax(0, out.rowsAffected) : 0;
    return ok;
}

} // namespace AdoGuardedSql
