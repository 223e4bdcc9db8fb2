/*
 * Runs parameterised SQL for the company database over a connection that a callback supplies anew
 * for each operation. Text with bracketed names and "?" marks is rewritten for the engine's
 * dialect, prepared, bound with converted values and executed. Results of query are copied into a
 * detached recordset, while insertRow and updateRow build their text and hand it to insert and
 * execute. A failure leaves its text in m_error, which query, execute, insert and beginTransaction
 * clear at their start, so a caller has to read it before the next such call.
 */
#include "company/clsAdminSQL.h"

#include "platform/recordset/AdoCatalog.h"
#include "platform/recordset/AdoRecordset.h"

#include <QDateTime>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>

#include <optional>

namespace {

// Chooses the recordset column type from the type declared for the field, not from a row's value.
// A type without a case here, such as QString or QTime, becomes long text.
int fieldTypeOf(const QSqlField& field)
{
    switch (field.metaType().id()) {
    case QMetaType::Int: case QMetaType::Short: case QMetaType::UShort: case QMetaType::UInt:
        return Ado::adInteger;
    case QMetaType::LongLong: case QMetaType::ULongLong: return Ado::adBigInt;
    case QMetaType::Double: case QMetaType::Float: return Ado::adDouble;
    case QMetaType::Bool: return Ado::adBoolean;
    case QMetaType::QByteArray: return Ado::adLongVarBinary;
    case QMetaType::QDateTime: case QMetaType::QDate: return Ado::adDate;
    default: return Ado::adLongVarWChar;
    }
}

const QString kNotConnected = QStringLiteral("The company database is not connected.");

} // namespace

clsAdminSQL::clsAdminSQL(ConnectionProvider connection)
    : m_connection(std::move(connection))
{
}

AdoConnectionPtr clsAdminSQL::getConnection() const
{
    // An empty std::function throws when called, so it is tested first. The connection is asked
    // for each time and not kept here, so a session that reconnects is followed without further
    // steps.
    AdoConnectionPtr connection = m_connection ? m_connection() : nullptr;
    // A closed connection counts as none, which leaves callers a single null test.
    return connection && connection->isOpen() ? connection : nullptr;
}

Ado::Engine clsAdminSQL::getEngine() const
{
    const AdoConnectionPtr connection = getConnection();
    return connection ? connection->engine() : Ado::Engine::None;
}

AdoDialect clsAdminSQL::getDialect() const
{
    const AdoConnectionPtr connection = getConnection();
    return connection ? connection->dialect() : AdoDialect();
}

QString clsAdminSQL::readErrorMessage()
{
    // Copied before the clear, so a failure's text is handed out once; peekErrorMessage leaves it
    // in place.
    const QString text = m_error;
    m_error.clear();
    return text;
}

// Always returns false, so a caller can record the error and fail in one expression. An empty
// driver text is replaced, which keeps "failed" distinguishable from "no error" by the text alone.
bool clsAdminSQL::fail(const QString& text)
{
    m_error = text.isEmpty() ? QStringLiteral("The statement failed.") : text;
    return false;
}

// Walks the text once, copying quoted literals whole and quoting bracketed names. In "[ID]=1" the
// bracket at 0 closes at 3, the two characters between them are quoted as ID, and the scan goes on
// at "=".
QString clsAdminSQL::toEngineText(const QString& text, const AdoDialect& dialect)
{
    QString out;
    out.reserve(text.size() + 16);
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\'') {
            // A doubled quote inside a literal needs no case of its own: 'it''s' is copied as two
            // literals that touch, which gives the same characters. A literal without an end runs
            // to the end of the text.
            const int end = text.indexOf(u'\'', i + 1);
            const int stop = end < 0 ? int(text.size()) : end + 1;
            out += text.mid(i, stop - i);
            i = stop - 1;
        } else if (c == u'[') {
            const int end = text.indexOf(u']', i + 1);
            // A bracket that is never closed is no identifier; the rest is copied unchanged and
            // left for the engine to judge.
            if (end < 0) {
                out += text.mid(i);
                break;
            }
            out += dialect.quoteIdentifier(text.mid(i + 1, end - i - 1));
            i = end;
        } else {
            out += c;
        }
    }
    return out;
}

namespace {
// The engine's text of a statement that runs again and again, converted once: the kept statements
// are few in kind, and each run would otherwise quote the same names anew.
QString keptEngineText(const QString& text, const AdoDialect& dialect)
{
    // One cache per thread, so no lock is needed.
    thread_local QHash<QString, QString> converted;
    // The quoting marks are part of the key because the same text converts differently under
    // another dialect; the \x01 separators keep the three parts from running together.
    const QString key = dialect.identifierPrefix() + u'\x01' + dialect.identifierSuffix() + u'\x01' + text;
    const auto it = converted.constFind(key);
    if (it != converted.constEnd())
        return it.value();
    // Bounds the memory when texts vary more than expected: at 128 entries the cache starts over,
    // at the cost of converting again.
    if (converted.size() >= 128)
        converted.clear();
    const QString out = clsAdminSQL::toEngineText(text, dialect);
    converted.insert(key, out);
    return out;
}
} // namespace

// Converts by the variant's own type. 5 March 2024 14:07:09 becomes "2024-03-05 14:07:09", with
// ".250" added only when there are milliseconds; a plain date gets midnight, "2024-03-05
// 00:00:00". An invalid date or date-time becomes NULL.
QVariant clsAdminSQL::toBoundValue(const QVariant& value, Ado::Engine engine)
{
    switch (value.metaType().id()) {
    case QMetaType::QDateTime: {
        const QDateTime d = value.toDateTime();
        if (!d.isValid())
            return QVariant();
        return d.toString(d.time().msec() ? QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz") : QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    case QMetaType::QDate: {
        const QDate d = value.toDate();
        return d.isValid() ? QVariant(d.toString(QStringLiteral("yyyy-MM-dd") + QStringLiteral(" 00:00:00"))) : QVariant();
    }
    case QMetaType::QString:
        // A null text would be bound as NULL; the columns keep an empty text.
        return value.toString().isNull() ? QVariant(QStringLiteral("")) : value;
    case QMetaType::Bool:
        // PostgreSQL has a real boolean type and does not accept an integer in its place; the
        // other engines get 1 or 0.
        return engine == Ado::Engine::PostgreSQL ? value : QVariant(value.toBool() ? 1 : 0);
    default:
        return value;
    }
}

bool clsAdminSQL::prepare(QSqlQuery& q, const AdoConnectionPtr& connection, const QString& text,
                          const QVariantList& values)
{
    // Qt requires this before the query is prepared. It spares the driver from buffering rows, and
    // the callers here read forward only.
    q.setForwardOnly(true);
    if (!q.prepare(toEngineText(text, connection->dialect())))
        return fail(q.lastError().text());
    // Binding is by position, so the values must stand in the order of the "?" marks.
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, toBoundValue(values.at(i), connection->engine()));
    return true;
}

std::shared_ptr<clsWDORecordset> clsAdminSQL::query(const AdminStatement& statement)
{
    m_error.clear();
    const AdoConnectionPtr connection = getConnection();
    if (!connection) {
        fail(kNotConnected);
        return nullptr;
    }
    // A query with values runs again and again (the status of each person at the desk): it is
    // prepared once on the connection and kept with its table descriptions.
    std::shared_ptr<QSqlQuery> kept;
    if (!statement.values.isEmpty())
        kept = AdoCatalog(connection).preparedQuery(keptEngineText(statement.text, connection->dialect()));
    std::optional<QSqlQuery> local;
    // Without a kept statement, either because there are no values or because none was supplied, a
    // local query takes over; its prepare then also records the error text if the SQL is at fault.
    if (!kept)
        local.emplace(connection->database());
    QSqlQuery& q = kept ? *kept : *local;
    if (kept) {
        // A kept statement is already prepared, so each run just replaces its values, converted as
        // prepare does it.
        for (int i = 0; i < statement.values.size(); ++i)
            q.bindValue(i, toBoundValue(statement.values.at(i), connection->engine()));
    } else if (!prepare(q, connection, statement.text, statement.values)) {
        return nullptr;
    }
    if (!q.exec()) {
        // The error text is taken before finish resets the statement for its next run.
        fail(q.lastError().text());
        if (kept)
            q.finish();
        return nullptr;
    }
    auto rows = std::make_shared<AdoRecordset>();
    const QSqlRecord record = q.record();
    // The columns are described from the executed query before the recordset opens, so a result
    // without rows still has its fields.
    for (int i = 0; i < record.count(); ++i) {
        AdoFieldInfo info;
        info.name = record.fieldName(i);
        info.type = fieldTypeOf(record.field(i));
        rows->appendField(info);
    }
    rows->openFabricated();
    while (q.next()) {
        rows->addNew();
        for (int i = 0; i < record.count(); ++i) {
            const QVariant v = q.value(i);
            // A NULL is left unset, so the new row's field keeps the state addNew gave it.
            if (!v.isNull())
                rows->field(i).setValue(v);
        }
        rows->update();
    }
    // A kept statement holds no read lock between runs.
    if (kept)
        q.finish();
    // Set after the filling, since the loop above has to add rows; from here on the caller has a
    // read-only copy that no longer depends on the query.
    rows->setLockType(Ado::adLockReadOnly);
    auto recordset = std::make_shared<clsWDORecordset>();
    recordset->setAdoRecordset(rows);
    recordset->moveToFirstRecord();
    return recordset;
}

bool clsAdminSQL::execute(const AdminStatement& statement, int* rowsAffected)
{
    m_error.clear();
    // Zeroed first, so that every failing path leaves a defined count.
    if (rowsAffected)
        *rowsAffected = 0;
    const AdoConnectionPtr connection = getConnection();
    if (!connection)
        return fail(kNotConnected);
    QSqlQuery q(connection->database());
    if (!prepare(q, connection, statement.text, statement.values))
        return false;
    if (!q.exec())
        return fail(q.lastError().text());
    // Qt reports -1 when the driver cannot tell the count, so callers should test for more than
    // zero.
    if (rowsAffected)
        *rowsAffected = q.numRowsAffected();
    return true;
}

// Must run right after the insert, on the same connection, before another statement can change
// what the driver reports. An invalid result means no identity was found, and insert turns that
// into a failure.
QVariant clsAdminSQL::readIdentity(QSqlQuery& q, const AdoConnectionPtr& connection)
{
    // The RETURNING clause that insert appends makes the statement yield one row holding the ID.
    if (connection->engine() == Ado::Engine::PostgreSQL)
        return q.next() ? q.value(0) : QVariant();
    if (connection->database().driver()->hasFeature(QSqlDriver::LastInsertId)) {
        const QVariant identity = q.lastInsertId();
        if (identity.isValid() && !identity.isNull())
            return identity;
    }
    if (connection->engine() != Ado::Engine::ODBC)
        return QVariant();
    // Some ODBC drivers answer the identity only through their database's own query.
    QString sql;
    switch (connection->database().driver()->dbmsType()) {
    case QSqlDriver::SQLite: case QSqlDriver::UnknownDbms: sql = QStringLiteral("SELECT last_insert_rowid()"); break;
    case QSqlDriver::MSSqlServer: sql = QStringLiteral("SELECT SCOPE_IDENTITY()"); break;
    case QSqlDriver::MySqlServer: sql = QStringLiteral("SELECT LAST_INSERT_ID()"); break;
    case QSqlDriver::PostgreSQL: sql = QStringLiteral("SELECT lastval()"); break;
    default: return QVariant();
    }
    // These functions answer for the current database session, so the probe has to use the
    // connection that did the insert.
    QSqlQuery probe(connection->database());
    return probe.exec(sql) && probe.next() ? probe.value(0) : QVariant();
}

bool clsAdminSQL::insert(const AdminStatement& statement, int& newId)
{
    m_error.clear();
    newId = 0;
    const AdoConnectionPtr connection = getConnection();
    if (!connection)
        return fail(kNotConnected);
    QString text = statement.text;
    // Appended to the caller's text, which must therefore be a plain INSERT with no closing
    // semicolon. The brackets are quoted later by prepare.
    if (connection->engine() == Ado::Engine::PostgreSQL)
        text += QStringLiteral(" RETURNING [ID]");
    // The insert and the reading of its identity stand or fall together; inside a caller's
    // transaction the caller's rollback undoes a failed one.
    const bool own = !connection->inTransaction();
    if (own && !connection->beginTrans())
        return fail(connection->errorDescription());
    QSqlQuery q(connection->database());
    bool ok = prepare(q, connection, text, statement.values);
    if (ok && !q.exec())
        ok = fail(q.lastError().text());
    if (ok) {
        bool converted = false;
        const int id = readIdentity(q, connection).toInt(&converted);
        // Zero, a negative number or a value that is not numeric counts as no identity.
        if (converted && id > 0)
            newId = id;
        else
            ok = fail(QStringLiteral("The database did not report the identity of the new row."));
    }
    // Releases the statement before the commit or rollback, so no open result is pending when the
    // transaction ends.
    q.finish();
    // A failed commit clears ok as well and so passes through the rollback below.
    if (own && ok && !connection->commitTrans())
        ok = fail(connection->errorDescription());
    if (own && !ok) {
        const QString error = m_error;
        connection->rollbackTrans();
        m_error = error;
    }
    if (!ok)
        newId = 0;
    return ok;
}

// Expects at least one pair. Columns, marks and values grow together in one loop, which keeps each
// value at the position of its column.
bool clsAdminSQL::insertRow(const QString& table, const WDOColumnValuePairs& pairs, int& newId)
{
    QStringList columns, marks;
    AdminStatement statement;
    for (const auto& pair : pairs) {
        columns << QLatin1Char('[') + pair.first + QLatin1Char(']');
        marks << QStringLiteral("?");
        statement.values << pair.second;
    }
    // The three-argument form of arg replaces all places in one pass, so a "%1" inside a name is
    // not taken for a placeholder.
    statement.text = QStringLiteral("INSERT INTO [%1] (%2) VALUES (%3)")
                         .arg(table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    return insert(statement, newId);
}

bool clsAdminSQL::updateRow(const QString& table, int id, const WDOColumnValuePairs& pairs, bool& rowFound)
{
    rowFound = false;
    QStringList sets;
    AdminStatement statement;
    for (const auto& pair : pairs) {
        sets << QLatin1Char('[') + pair.first + QStringLiteral("]=?");
        statement.values << pair.second;
    }
    statement.text = QStringLiteral("UPDATE [%1] SET %2 WHERE [ID]=?").arg(table, sets.join(QStringLiteral(", ")));
    // Bound last because the ID's mark comes after those of the SET list.
    statement.values << id;
    int rows = 0;
    if (!execute(statement, &rows))
        return false;
    // No matching row also returns false, but with an empty error text; that is how a caller tells
    // it from a failed statement.
    rowFound = rows > 0;
    return rowFound;
}

bool clsAdminSQL::beginTransaction()
{
    m_error.clear();
    const AdoConnectionPtr connection = getConnection();
    if (!connection)
        return fail(kNotConnected);
    return connection->beginTrans() || fail(connection->errorDescription());
}

bool clsAdminSQL::commitTransaction()
{
    // The earlier error is not cleared here, so a text left from a statement before the commit can
    // still be read after it.
    const AdoConnectionPtr connection = getConnection();
    if (!connection)
        return fail(kNotConnected);
    return connection->commitTrans() || fail(connection->errorDescription());
}

bool clsAdminSQL::rollbackTransaction()
{
    // Leaves m_error alone, so the reason for the rollback stays readable; without a connection it
    // returns false and records no text.
    const AdoConnectionPtr connection = getConnection();
    return connection && connection->rollbackTrans();
}
