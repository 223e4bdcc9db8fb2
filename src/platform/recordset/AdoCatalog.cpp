/*
 * Answers questions about a connection's tables, columns and keys, and changes them with
 * statements built for the engine in use. Lookups of names, columns and keys go through a cache
 * held by the connection and fall back to methods that query the engine's own catalog. Schema
 * changes pass through run(), which has the connection forget that cache before it executes. Where
 * SQLite's ALTER TABLE does not suffice for a new column, rebuildSQLiteTable edits the stored
 * CREATE TABLE text and copySQLiteTable moves the rows in one transaction. Failures come back as
 * false or an empty result, often with a text in m_error.
 */
#include "platform/recordset/AdoCatalog.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlIndex>
#include <QSqlQuery>
#include <QSqlRecord>

using namespace Ado;

namespace {

// Position just past the quoted name or literal, the comment or the character at i.
int skipSqlToken(const QString& sql, int i)
{
    const int n = int(sql.size());
    const QChar c = sql.at(i);
    if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('[')) {
        const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : c;
        for (++i; i < n; ++i) {
            if (sql.at(i) != close) continue;
            // A doubled quote stands for one quote inside the text, so 'it''s' is one token of
            // seven characters. Bracketed names have no such escape and end at the first closing
            // bracket.
            if (close != QLatin1Char(']') && i + 1 < n && sql.at(i + 1) == close) { ++i; continue; }
            return i + 1;
        }
        // An unclosed quote runs to the end of the text, so loops that step by this function still
        // finish.
        return n;
    }
    if (c == QLatin1Char('-') && i + 1 < n && sql.at(i + 1) == QLatin1Char('-')) {
        const int end = int(sql.indexOf(QLatin1Char('\n'), i));
        // Stops on the line feed, not past it; the next call steps over it as a single character.
        return end < 0 ? n : end;
    }
    if (c == QLatin1Char('/') && i + 1 < n && sql.at(i + 1) == QLatin1Char('*')) {
        // Searching from i + 2 keeps the star of the opening mark from serving as part of the
        // closing one as well.
        const int end = int(sql.indexOf(QStringLiteral("*/"), i + 2));
        return end < 0 ? n : end + 2;
    }
    return i + 1;
}

// A stored CREATE TABLE text taken apart: the column definitions and table constraints between
// its parentheses as written (comments and layout kept), and what follows the closing one.
struct TableDefinition
{
    QStringList items;
    QString tail;   // ")" and the table options (WITHOUT ROWID, STRICT)
};

bool parseTableDefinition(const QString& sql, TableDefinition& out)
{
    const int n = int(sql.size());
    int i = 0;
    // A quoted table name may hold a parenthesis itself, as in "a(b)". Stepping by tokens passes
    // over the whole name and stops at the one that opens the column list.
    while (i < n && sql.at(i) != QLatin1Char('('))
        i = skipSqlToken(sql, i);
    if (i >= n)
        return false;
    int depth = 0, start = ++i;
    // CREATE TABLE t (a INT, b DECIMAL(5,2)) STRICT gives the items "a INT" and " b DECIMAL(5,2)"
    // and the tail ") STRICT". The comma inside DECIMAL is met at depth 1 and splits nothing;
    // commas in quoted text or comments are stepped over with their token.
    for (; i < n; i = skipSqlToken(sql, i)) {
        const QChar c = sql.at(i);
        if (c == QLatin1Char('(')) {
            ++depth;
        } else if (c == QLatin1Char(')')) {
            // Compared before it is lowered: the parenthesis that closes DECIMAL finds 1 and
            // leaves 0, the list's own finds 0 and ends the parse.
            if (depth-- == 0) {
                out.items << sql.mid(start, i - start);
                out.tail = sql.mid(i);
                return true;
            }
        } else if (c == QLatin1Char(',') && depth == 0) {
            out.items << sql.mid(start, i - start);
            start = i + 1;
        }
    }
    // No closing parenthesis was found. Some items may have been added to out by now, so a caller
    // must not use it after false.
    return false;
}

// The first word of a definition item, upper-cased, or its first name unquoted (quoted = true).
QString firstWordOf(const QString& item, bool* quoted)
{
    const int n = int(item.size());
    int i = 0;
    while (i < n) {
        const QChar c = item.at(i);
        if (c.isSpace()) { ++i; continue; }
        const int next = skipSqlToken(item, i);
        if (c == QLatin1Char('-') || c == QLatin1Char('/')) {
            // A lone dash or slash moves skipSqlToken by one place and a comment by more, which
            // tells the two apart.
            if (next > i + 1) { i = next; continue; }   // a comment
            return QString();
        }
        *quoted = c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('[');
        if (*quoted) {
            // The length leaves out both quote marks. For "a""b" i is 0 and next is 6, so the four
            // characters a""b are taken, and the doubled quote then becomes one: a"b.
            QString name = item.mid(i + 1, next - i - 2);
            if (c != QLatin1Char('[')) name.replace(QString(c) + c, QString(c));
            return name;
        }
        // An item that starts with some other character, such as a parenthesis, gives an empty
        // word.
        int end = i;
        while (end < n && (item.at(end).isLetterOrNumber() || item.at(end) == QLatin1Char('_'))) ++end;
        return item.mid(i, end - i);
    }
    return QString();
}

bool isTableConstraint(const QString& item)
{
    bool quoted = false;
    // The word arrives in the case it was written in, so it is raised here for "primary key" to
    // match as well.
    const QString word = firstWordOf(item, &quoted).toUpper();
    static const QStringList keywords = {QStringLiteral("CONSTRAINT"), QStringLiteral("PRIMARY"), QStringLiteral("UNIQUE"),
                                         QStringLiteral("CHECK"), QStringLiteral("FOREIGN")};
    // A quoted name is a column even when it spells a keyword: "Check" INTEGER defines a column,
    // CHECK (a > 0) a constraint.
    return !quoted && keywords.contains(word);
}

} // namespace

// A null or closed connection is accepted here; isAvailable() is what the methods test before they
// read from the database.
AdoCatalog::AdoCatalog(const AdoConnectionPtr& connection) : m_connection(connection) {}

// Names the column createTable adds to a table that has none of its own. readColumns hides it, and
// addColumn takes it out on SQLite and ODBC once a real column arrives. Tables in existing
// databases may carry it, so a changed name would leave their column visible and in place.
QString AdoCatalog::placeholderColumnName() { return QStringLiteral("RallyonNewTableColumn"); }

bool AdoCatalog::isAvailable() const { return m_connection && m_connection->isOpen(); }

// The cache hangs on the connection, so catalogs made on the same connection share it. Null means
// the connection is not open, and callers then go straight to the reading methods. The pointer is
// good while the connection's slot holds the object; do not use it across run(), which calls
// forgetTableDescriptions().
AdoTableDescriptions* AdoCatalog::descriptions()
{
    if (!isAvailable())
        return nullptr;
    auto& slot = m_connection->tableDescriptions();
    if (!slot)
        slot = std::make_shared<AdoTableDescriptions>();
    return slot.get();
}

// A name no table has is not kept: a table made by another connection is found once it exists.
QString AdoCatalog::findTable(const QString& name)
{
    AdoTableDescriptions* d = descriptions();
    if (!d)
        return readTableName(name);
    const auto it = d->storedNames.constFind(name);
    if (it != d->storedNames.constEnd())
        return *it;
    const QString stored = readTableName(name);
    // A match in another letter case is not kept either: with a table Orders, asking for "orders"
    // returns "Orders" but reads the catalog again next time.
    if (!stored.isEmpty() && stored == name)
        d->storedNames.insert(name, stored);
    return stored;
}

QList<AdoColumnInfo> AdoCatalog::columns(const QString& tableName)
{
    AdoTableDescriptions* d = descriptions();
    if (!d)
        return readColumns(tableName);
    const auto it = d->columns.constFind(tableName);
    if (it != d->columns.constEnd())
        return *it;
    const QList<AdoColumnInfo> result = readColumns(tableName);
    // An empty list can mean a failed read or a table that does not exist yet, so it is not kept
    // and the next call asks again.
    if (!result.isEmpty())
        d->columns.insert(tableName, result);
    return result;
}

QStringList AdoCatalog::primaryKeyColumns(const QString& tableName)
{
    AdoTableDescriptions* d = descriptions();
    if (!d)
        return readPrimaryKeyColumns(tableName);
    const auto it = d->primaryKeys.constFind(tableName);
    if (it != d->primaryKeys.constEnd())
        return *it;
    const QStringList result = readPrimaryKeyColumns(tableName);
    // An empty key list is a valid answer, yet a missing table gives the same. Columns in the
    // cache prove that the table was there, so the key is kept only once columns() has succeeded
    // for this name.
    if (d->columns.contains(tableName))
        d->primaryKeys.insert(tableName, result);
    return result;
}

// Tells whether a name is a view and, on PostgreSQL, its oid. Other engines than SQLite and
// PostgreSQL get the default Kind, as does a name that is not found.
AdoTableDescriptions::Kind AdoCatalog::tableKind(const QString& tableName)
{
    AdoTableDescriptions::Kind kind;
    AdoTableDescriptions* d = descriptions();
    if (!d)
        return kind;
    const auto it = d->kinds.constFind(tableName);
    if (it != d->kinds.constEnd())
        return *it;
    QSqlQuery q(m_connection->database());
    q.setForwardOnly(true);
    bool found = false;
    if (m_connection->engine() == Engine::SQLite) {
        q.prepare(QStringLiteral("SELECT type FROM sqlite_master WHERE name = ?"));
        q.addBindValue(tableName);
        found = q.exec() && q.next();
        kind.isView = found && q.value(0).toString() == QLatin1String("view");
    } else if (m_connection->engine() == Engine::PostgreSQL) {
        q.prepare(QStringLiteral("SELECT c.oid, c.relkind FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
                                 "WHERE n.nspname = current_schema() AND c.relname = ?"));
        q.addBindValue(tableName);
        if (q.exec() && q.next()) {
            found = true;
            kind.oid = q.value(0).toUInt();
            // Relation kinds "r" (ordinary table) and "p" (partitioned table) count as tables;
            // whatever else carries the name, such as a materialized view, is reported as a view.
            kind.isView = q.value(1).toString() != QLatin1String("r") && q.value(1).toString() != QLatin1String("p");
        }
    }
    // A name that was not found stays out of the cache, so a table created later gets its true
    // kind.
    if (found)
        d->kinds.insert(tableName, kind);
    return kind;
}

// Gives one prepared query per SQL text. Callers with the same text share the same object, so
// executing it again replaces the rows an earlier caller was reading. Null means the connection is
// not open or the text could not be prepared; the second case sets m_error.
std::shared_ptr<QSqlQuery> AdoCatalog::preparedQuery(const QString& sql)
{
    AdoTableDescriptions* d = descriptions();
    if (!d)
        return nullptr;
    auto& kept = d->prepared[sql];
    if (!kept) {
        auto q = std::make_shared<QSqlQuery>(m_connection->database());
        q->setForwardOnly(true);
        if (!q->prepare(sql)) {
            // The lookup above has already put an empty slot in the cache; without this, texts
            // that fail would count towards the limit.
            d->prepared.remove(sql);
            m_error = q->lastError().text();
            return nullptr;
        }
        // Lookups are few in kind; a program building texts without end does not grow this forever.
        if (d->prepared.size() > 64) {
            // The size includes the slot just made, so the 65th text empties the cache and then
            // becomes its only entry. Clearing destroys the slot that kept refers to, which is why
            // the call starts over and does not assign to it. Queries still held by callers live
            // on through their shared pointers.
            d->prepared.clear();
            return preparedQuery(sql);
        }
        kept = q;
    }
    return kept;
}

bool AdoCatalog::run(const QString& sql)
{
    if (m_connection)
        m_connection->forgetTableDescriptions();
    if (!isAvailable()) {
        m_error = QStringLiteral("The connection is not open.");
        return false;
    }
    if (!m_connection->execute(sql)) {
        m_error = m_connection->errorDescription();
        return false;
    }
    return true;
}

QList<AdoTableInfo> AdoCatalog::tables()
{
    QList<AdoTableInfo> result;
    if (!isAvailable())
        return result;
    QSqlDatabase db = m_connection->database();
    QSqlQuery q(db);
    switch (m_connection->engine()) {
    case Engine::SQLite:
        // The underscore is escaped because LIKE takes it as any one character: unescaped, the
        // pattern would hide a user's table named sqliteData too. Types are upper-cased since
        // callers compare them with "VIEW".
        if (q.exec(QStringLiteral("SELECT name, type FROM sqlite_master WHERE type IN ('table', 'view') "
                                  "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name")))
            while (q.next())
                result << AdoTableInfo{q.value(0).toString(), q.value(1).toString().toUpper()};
        break;
    case Engine::PostgreSQL:
        // Limited to the current schema, the one an unqualified name is looked for in here.
        // Anything that is not a VIEW is listed as TABLE.
        if (q.exec(QStringLiteral("SELECT table_name, table_type FROM information_schema.tables "
                                  "WHERE table_schema = current_schema() ORDER BY table_name")))
            while (q.next())
                result << AdoTableInfo{q.value(0).toString(),
                                       q.value(1).toString() == QLatin1String("VIEW") ? QStringLiteral("VIEW") : QStringLiteral("TABLE")};
        break;
    default:
        for (const QString& t : db.tables(QSql::Tables))
            result << AdoTableInfo{t, QStringLiteral("TABLE")};
        for (const QString& t : db.tables(QSql::Views))
            result << AdoTableInfo{t, QStringLiteral("VIEW")};
        for (const QString& t : db.tables(QSql::SystemTables))
            result << AdoTableInfo{t, QStringLiteral("SYSTEM TABLE")};
        break;
    }
    return result;
}

QList<AdoProcedureInfo> AdoCatalog::procedures()
{
    // Stored queries that return rows are views here; procedures without rows are not offered.
    QList<AdoProcedureInfo> result;
    // Relies on tables() writing "VIEW" in capitals for every engine.
    for (const AdoTableInfo& t : tables())
        if (t.type == QLatin1String("VIEW"))
            result << AdoProcedureInfo{t.name, 3};
    return result;
}

// Finds the stored spelling of a table or view name, or an empty string. Trimming serves just to
// recognise a blank name; the search itself uses the name as passed, outer spaces included.
QString AdoCatalog::readTableName(const QString& name)
{
    const QString wanted = name.trimmed();
    if (wanted.isEmpty())
        return QString();
    if (isAvailable() && (m_connection->engine() == Engine::SQLite || m_connection->engine() == Engine::PostgreSQL)) {
        // The exact name by one row instead of the whole list: every recordset open asks. The
        // engines' lower() does not fold letters beyond ASCII everywhere, so any other letter
        // case is looked for here.
        QSqlQuery q(m_connection->database());
        q.prepare(m_connection->engine() == Engine::SQLite
                      ? QStringLiteral("SELECT name FROM sqlite_master WHERE type IN ('table', 'view') AND name = ?")
                      : QStringLiteral("SELECT table_name FROM information_schema.tables WHERE table_schema = current_schema() "
                                       "AND table_name = ?"));
        // Unlike tables(), the SQLite query does not leave out names that begin with sqlite_, so a
        // table such as sqlite_sequence is found by its exact name.
        q.addBindValue(name);
        if (q.exec() && q.next())
            return q.value(0).toString();
    }
    QString caseless;
    // An exact match wins wherever it stands in the list; otherwise the first name that differs in
    // letter case is returned. With ORDERS and Orders both present, "Orders" gives Orders, while
    // "orders" gives whichever is listed first.
    for (const AdoTableInfo& t : tables()) {
        if (t.name == name)
            return t.name;
        if (caseless.isEmpty() && t.name.compare(name, Qt::CaseInsensitive) == 0)
            caseless = t.name;
    }
    return caseless;
}

// Describes the columns of a table from the engine's catalog, or from the driver's record where
// the engine is neither SQLite nor PostgreSQL. The placeholder column is left out in all three
// branches. A failed catalog query returns an empty list with m_error set.
QList<AdoColumnInfo> AdoCatalog::readColumns(const QString& tableName)
{
    QList<AdoColumnInfo> result;
    if (!isAvailable())
        return result;
    QSqlDatabase db = m_connection->database();
    const AdoDialect& dialect = m_connection->dialect();
    QSqlQuery q(db);
    if (m_connection->engine() == Engine::SQLite) {
        q.prepare(QStringLiteral("SELECT name, type, \"notnull\", pk FROM pragma_table_info(?)"));
        q.addBindValue(tableName);
        if (!q.exec()) {
            m_error = q.lastError().text();
            return result;
        }
        int pkCount = 0;
        struct Raw { AdoColumnInfo c; QString decl; int pk; };
        // Rows are collected first because the auto-number test below needs the number of key
        // columns in the whole table, known only after the last row.
        QList<Raw> raws;
        while (q.next()) {
            Raw r;
            r.c.name = q.value(0).toString();
            r.decl = q.value(1).toString();
            r.c.nullable = q.value(2).toInt() == 0;
            r.pk = q.value(3).toInt();
            if (r.pk > 0) ++pkCount;
            int size = 0;
            r.c.type = dialect.adoTypeForDeclaredType(r.decl, &size);
            // A declared type the dialect answers with -1 becomes adVariant, so -1 does not reach
            // callers as a type.
            if (r.c.type == -1) r.c.type = adVariant;
            r.c.definedSize = size;
            raws << r;
        }
        int ordinal = 0;
        for (Raw& r : raws) {
            if (r.c.name == placeholderColumnName())
                continue;
            // In SQLite a single key column declared exactly INTEGER is an alias of the rowid and
            // numbers itself. INT PRIMARY KEY does not qualify, nor does any column of a key made
            // of two.
            r.c.autoIncrement = pkCount == 1 && r.pk == 1 && r.decl.trimmed().compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0;
            // SQLite reports such a column as nullable unless NOT NULL was written, though it
            // holds no nulls.
            if (r.c.autoIncrement) r.c.nullable = false;
            // Counted after the placeholder is skipped, so the visible columns run 1, 2, 3 without
            // a gap.
            r.c.ordinal = ++ordinal;
            result << r.c;
        }
        return result;
    }
    if (m_connection->engine() == Engine::PostgreSQL) {
        q.prepare(QStringLiteral(
            "SELECT column_name, data_type, character_maximum_length, numeric_precision, numeric_scale, is_nullable, "
            "column_default, is_identity, ordinal_position FROM information_schema.columns "
            "WHERE table_schema = current_schema() AND table_name = ? ORDER BY ordinal_position"));
        q.addBindValue(tableName);
        if (!q.exec()) {
            m_error = q.lastError().text();
            return result;
        }
        while (q.next()) {
            AdoColumnInfo c;
            c.name = q.value(0).toString();
            const int len = q.value(2).toInt();
            QString decl = q.value(1).toString();
            // The length comes in a column of its own and is joined on so that the dialect sees
            // one declared type: "character varying" with 50 becomes "character varying(50)".
            // Types without a length give null, read as 0, and stay as they are.
            if (len > 0) decl += QStringLiteral("(%1)").arg(len);
            int size = 0;
            c.type = dialect.adoTypeForDeclaredType(decl, &size);
            if (c.type == -1) c.type = adVariant;
            c.definedSize = size;
            c.precision = q.value(3).toInt();
            c.numericScale = q.value(4).toInt();
            c.nullable = q.value(5).toString() == QLatin1String("YES");
            // Covers both ways PostgreSQL numbers a column: identity columns, and serial ones,
            // whose default calls nextval on a sequence.
            c.autoIncrement = q.value(7).toString() == QLatin1String("YES")
                              || q.value(6).toString().startsWith(QLatin1String("nextval("));
            c.ordinal = q.value(8).toInt();
            if (c.name == placeholderColumnName()) continue;
            result << c;
        }
        return result;
    }
    const QSqlRecord rec = db.record(tableName);
    for (int i = 0; i < rec.count(); ++i) {
        const QSqlField f = rec.field(i);
        if (f.name() == placeholderColumnName()) continue;
        AdoColumnInfo c;
        c.name = f.name();
        c.type = adoTypeForMetaType(f.metaType(), f.length(), &c.definedSize, UnsizedText::Long);
        c.nullable = f.requiredStatus() != QSqlField::Required;
        c.autoIncrement = f.isAutoValue();
        c.precision = f.precision();
        c.ordinal = i + 1;
        result << c;
    }
    return result;
}

// Lists the primary key first, then foreign and unique keys on SQLite and PostgreSQL; other
// engines give the primary key alone.
QList<AdoKeyInfo> AdoCatalog::keys(const QString& tableName)
{
    QList<AdoKeyInfo> result;
    if (!isAvailable())
        return result;
    QSqlDatabase db = m_connection->database();
    QSqlQuery q(db);
    const QStringList pk = primaryKeyColumns(tableName);
    if (!pk.isEmpty()) {
        AdoKeyInfo k;
        // A fixed name stands for the primary key, whatever the database calls its constraint.
        k.name = QStringLiteral("PrimaryKey");
        k.type = adKeyPrimary;
        k.columns = pk;
        result << k;
    }
    if (m_connection->engine() == Engine::SQLite) {
        q.prepare(QStringLiteral("SELECT id, \"table\", \"from\", \"to\" FROM pragma_foreign_key_list(?) ORDER BY id, seq"));
        q.addBindValue(tableName);
        if (q.exec()) {
            // SQLite numbers foreign keys from 0, so -1 makes the first row start a key.
            int lastId = -1;
            while (q.next()) {
                // A key over several columns comes as several rows with one id. Rows are ordered
                // by id and seq, so a changed id opens a new key and the others add their column
                // to the last one, in key order.
                if (q.value(0).toInt() != lastId) {
                    lastId = q.value(0).toInt();
                    AdoKeyInfo k;
                    k.type = adKeyForeign;
                    k.name = QStringLiteral("FK%1").arg(lastId);
                    k.relatedTable = q.value(1).toString();
                    result << k;
                }
                result.last().columns << q.value(2).toString();
                // SQLite gives null here when the constraint names no target columns and so means
                // the parent's primary key; the entry is then an empty string, which keeps both
                // column lists the same length.
                result.last().relatedColumns << q.value(3).toString();
            }
        }
        QSqlQuery idx(db);
        // Origin 'u' marks indexes made by UNIQUE constraints; those behind a primary key or made
        // by CREATE INDEX have other origins and are left out.
        idx.prepare(QStringLiteral("SELECT name FROM pragma_index_list(?) WHERE \"unique\" = 1 AND origin = 'u'"));
        idx.addBindValue(tableName);
        if (idx.exec()) {
            QStringList names;
            while (idx.next()) names << idx.value(0).toString();
            for (const QString& n : names) {
                AdoKeyInfo k;
                k.type = adKeyUnique;
                k.name = n;
                QSqlQuery cols(db);
                cols.prepare(QStringLiteral("SELECT name FROM pragma_index_info(?) ORDER BY seqno"));
                cols.addBindValue(n);
                if (cols.exec())
                    while (cols.next()) k.columns << cols.value(0).toString();
                result << k;
            }
        }
    } else if (m_connection->engine() == Engine::PostgreSQL) {
        q.prepare(QStringLiteral(
            "SELECT tc.constraint_name, tc.constraint_type, kcu.column_name FROM information_schema.table_constraints tc "
            "JOIN information_schema.key_column_usage kcu ON kcu.constraint_name = tc.constraint_name "
            "AND kcu.constraint_schema = tc.constraint_schema AND kcu.table_name = tc.table_name "
            "WHERE tc.table_schema = current_schema() AND tc.table_name = ? "
            "AND tc.constraint_type IN ('FOREIGN KEY', 'UNIQUE') ORDER BY tc.constraint_name, kcu.ordinal_position"));
        q.addBindValue(tableName);
        if (q.exec()) {
            QString last;
            while (q.next()) {
                // Rows are sorted by constraint name, so a new name opens a new key. The test for
                // an empty result keeps last() below from being called on an empty list.
                if (q.value(0).toString() != last || result.isEmpty()) {
                    last = q.value(0).toString();
                    AdoKeyInfo k;
                    k.name = last;
                    k.type = q.value(1).toString() == QLatin1String("UNIQUE") ? adKeyUnique : adKeyForeign;
                    result << k;
                }
                result.last().columns << q.value(2).toString();
            }
        }
    }
    return result;
}

// Returns the key columns in key order, not table order. No key, a missing table and a failed
// query all give an empty list, and m_error is not set.
QStringList AdoCatalog::readPrimaryKeyColumns(const QString& tableName)
{
    QStringList result;
    if (!isAvailable())
        return result;
    QSqlDatabase db = m_connection->database();
    QSqlQuery q(db);
    if (m_connection->engine() == Engine::SQLite) {
        // pk is the column's position within the key, counted from 1, and 0 outside it. PRIMARY
        // KEY (b, a) therefore gives b, a even when a comes first in the table.
        q.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?) WHERE pk > 0 ORDER BY pk"));
        q.addBindValue(tableName);
        if (q.exec())
            while (q.next()) result << q.value(0).toString();
        return result;
    }
    if (m_connection->engine() == Engine::PostgreSQL) {
        q.prepare(QStringLiteral(
            "SELECT kcu.column_name FROM information_schema.table_constraints tc "
            "JOIN information_schema.key_column_usage kcu ON kcu.constraint_name = tc.constraint_name "
            "AND kcu.constraint_schema = tc.constraint_schema AND kcu.table_name = tc.table_name "
            "WHERE tc.table_schema = current_schema() AND tc.table_name = ? AND tc.constraint_type = 'PRIMARY KEY' "
            "ORDER BY kcu.ordinal_position"));
        q.addBindValue(tableName);
        if (q.exec())
            while (q.next()) result << q.value(0).toString();
        return result;
    }
    const QSqlIndex index = db.primaryIndex(tableName);
    for (int i = 0; i < index.count(); ++i)
        result << index.fieldName(i);
    return result;
}

// Builds the text for one column as CREATE TABLE and ADD COLUMN take it. For an auto-number column
// the dialect's identity text replaces type, size and NOT NULL, so those fields of c are ignored.
// Needs a connection: m_connection is used unchecked.
QString AdoCatalog::columnDefinition(const AdoColumnInfo& c, bool) const
{
    const AdoDialect& d = m_connection->dialect();
    if (c.autoIncrement)
        return d.quoteIdentifier(c.name) + QLatin1Char(' ') + d.identityColumnDefinition();
    QString type = d.columnTypeName(c.type, c.definedSize);
    // A type the dialect has no name for becomes text of 255 characters, so the column is created
    // rather than refused.
    if (type.isEmpty())
        type = d.columnTypeName(adVarWChar, 255);
    QString def = d.quoteIdentifier(c.name) + QLatin1Char(' ') + type;
    if (!c.nullable)
        def += QStringLiteral(" NOT NULL");
    return def;
}

// Creates a table from the given columns. An empty list is allowed, for callers that add columns
// one by one afterwards.
bool AdoCatalog::createTable(const QString& tableName, const QList<AdoColumnInfo>& cols)
{
    m_error.clear();
    if (!isAvailable()) {
        m_error = QStringLiteral("The connection is not open.");
        return false;
    }
    if (tableName.trimmed().isEmpty()) {
        m_error = QStringLiteral("A table needs a name.");
        return false;
    }
    const AdoDialect& d = m_connection->dialect();
    QStringList defs;
    for (const AdoColumnInfo& c : cols)
        defs << columnDefinition(c, true);
    // PostgreSQL keeps a table without columns; the others get the placeholder.
    if (defs.isEmpty() && m_connection->engine() != Engine::PostgreSQL)
        defs << d.quoteIdentifier(placeholderColumnName()) + QStringLiteral(" INTEGER");
    // The arguments go into one arg() call, which fills the markers in a single pass, so a percent
    // sign in a table or column name is not taken for a marker.
    return run(QStringLiteral("CREATE TABLE %1 (%2)").arg(d.quoteIdentifier(tableName), defs.join(QStringLiteral(", "))));
}

bool AdoCatalog::renameTable(const QString& oldName, const QString& newName)
{
    m_error.clear();
    if (!isAvailable()) {
        m_error = QStringLiteral("The connection is not open.");
        return false;
    }
    if (newName.trimmed().isEmpty()) {
        m_error = QStringLiteral("A table needs a name.");
        return false;
    }
    const AdoDialect& d = m_connection->dialect();
    // The name is compared in its exact case. One that is not listed counts as a table, and the
    // engine's own error then reaches m_error through run().
    bool isView = false;
    for (const AdoTableInfo& t : tables())
        if (t.name == oldName) isView = t.type == QLatin1String("VIEW");
    if (isView && m_connection->engine() == Engine::PostgreSQL)
        return run(QStringLiteral("ALTER VIEW %1 RENAME TO %2").arg(d.quoteIdentifier(oldName), d.quoteIdentifier(newName)));
    return run(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(d.quoteIdentifier(oldName), d.quoteIdentifier(newName)));
}

bool AdoCatalog::dropTable(const QString& tableName)
{
    m_error.clear();
    if (!isAvailable()) {
        m_error = QStringLiteral("The connection is not open.");
        return false;
    }
    // The engines do not drop a view with DROP TABLE, so the kind is looked up first; a name that
    // is not found is tried as a table.
    bool isView = false;
    for (const AdoTableInfo& t : tables())
        if (t.name == tableName) isView = t.type == QLatin1String("VIEW");
    return run(QStringLiteral("DROP %1 %2").arg(isView ? QStringLiteral("VIEW") : QStringLiteral("TABLE"),
                                               m_connection->dialect().quoteIdentifier(tableName)));
}

// Adds a column and, on success, writes the type and size the database really gave it back into
// column. An auto-number column with a seed above 0 also gets its starting number set.
bool AdoCatalog::addColumn(const QString& tableName, AdoColumnInfo& column)
{
    m_error.clear();
    if (!isAvailable()) {
        m_error = QStringLiteral("The connection is not open.");
        return false;
    }
    if (column.name.trimmed().isEmpty()) {
        m_error = QStringLiteral("A column needs a name.");
        return false;
    }
    const AdoDialect& d = m_connection->dialect();
    const QString table = d.quoteIdentifier(tableName);
    bool hasPlaceholder = false;
    {
        // Asks the database itself, since columns() hides the placeholder. The inner block ends
        // this query before the table is altered, so no statement is left open on it.
        QSqlQuery q(m_connection->database());
        if (m_connection->engine() == Engine::SQLite) {
            q.prepare(QStringLiteral("SELECT count(*) FROM pragma_table_info(?) WHERE name = ?"));
            q.addBindValue(tableName);
            q.addBindValue(placeholderColumnName());
            hasPlaceholder = q.exec() && q.next() && q.value(0).toInt() > 0;
        } else if (m_connection->engine() == Engine::ODBC) {
            const QSqlRecord rec = m_connection->database().record(tableName);
            hasPlaceholder = rec.indexOf(placeholderColumnName()) >= 0;
        }
    }
    bool ok;
    if (m_connection->engine() == Engine::SQLite && (column.autoIncrement || hasPlaceholder)) {
        // SQLite adds no key column by ALTER TABLE: the table is built anew from its own
        // definition with the column added (and the placeholder taken out).
        ok = rebuildSQLiteTable(tableName, column);
    } else {
        // The new column goes in before the placeholder goes out, so the table is at no point
        // without a column.
        ok = run(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(table, columnDefinition(column, false)));
        if (ok && hasPlaceholder)
            ok = run(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(table, d.quoteIdentifier(placeholderColumnName())));
    }
    // The column exists by now. If setting the start fails, the method returns false and this step
    // does not take the column out again.
    if (ok && column.autoIncrement && column.seed > 0)
        ok = setAutoNumberStart(tableName, column);
    if (!ok)
        return false;
    // The created type can differ from the one asked for, for instance where columnDefinition fell
    // back to text. run() made the connection forget its descriptions, so columns() is to see the
    // altered table.
    for (const AdoColumnInfo& c : columns(tableName))
        if (c.name.compare(column.name, Qt::CaseInsensitive) == 0) {
            column.type = c.type;
            column.definedSize = c.definedSize;
        }
    return true;
}

// The next number an auto-number column hands out. SQLite keeps it in its sequence table, one
// below the next value; PostgreSQL in the identity's sequence.
bool AdoCatalog::setAutoNumberStart(const QString& tableName, const AdoColumnInfo& column)
{
    QSqlQuery q(m_connection->database());
    if (m_connection->engine() == Engine::SQLite) {
        // The sequence table has no unique rule on name and may hold no row for this table yet.
        // Deleting first and then inserting leaves exactly one row in both cases.
        q.prepare(QStringLiteral("DELETE FROM sqlite_sequence WHERE name = ?"));
        q.addBindValue(tableName);
        if (q.exec()) {
            q.prepare(QStringLiteral("INSERT INTO sqlite_sequence (name, seq) VALUES (?, ?)"));
            q.addBindValue(tableName);
            // SQLite hands out the stored number plus one: a seed of 100 is stored as 99 and the
            // next row gets 100.
            q.addBindValue(qlonglong(column.seed) - 1);
            if (q.exec())
                return true;
        }
    } else if (m_connection->engine() == Engine::PostgreSQL) {
        const AdoDialect& d = m_connection->dialect();
        if (q.exec(QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 RESTART WITH %3")
                       .arg(d.quoteIdentifier(tableName), d.quoteIdentifier(column.name))
                       .arg(column.seed)))
            return true;
    } else {
        // Other engines are not given a start value, and this does not count as a failure.
        return true;
    }
    m_error = q.lastError().text();
    return false;
}

// SQLite's procedure for a change ALTER TABLE cannot make: a new table from the stored
// definition, changed only by the added column (and without the placeholder), takes the rows;
// the old one is dropped, the new one takes its name, and the old one's indexes and triggers are
// made again. Constraints, defaults, declared types and comments stay as they were written.
bool AdoCatalog::rebuildSQLiteTable(const QString& tableName, const AdoColumnInfo& column)
{
    const AdoDialect& d = m_connection->dialect();
    QSqlDatabase db = m_connection->database();
    QSqlQuery q(db);
    // The comparison is exact, so tableName has to be spelled as stored; otherwise no definition
    // is found and the rebuild stops before it changes anything.
    q.prepare(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?"));
    q.addBindValue(tableName);
    TableDefinition definition;
    if (!q.exec() || !q.next() || !parseTableDefinition(q.value(0).toString(), definition)) {
        m_error = QStringLiteral("The definition of the table '%1' cannot be read.").arg(tableName);
        return false;
    }
    // Ends the read; SQLite refuses to drop a table while a statement is still reading from the
    // schema.
    q.finish();

    // The columns to copy (generated ones compute themselves), and whether a key is there already.
    QStringList columns;
    bool hasKey = false;
    // table_xinfo lists generated columns too, with a non-zero hidden value. They take part in the
    // key test but not in the copy, since SQLite accepts no values for them. The placeholder
    // counts for neither.
    q.prepare(QStringLiteral("SELECT name, pk, hidden FROM pragma_table_xinfo(?)"));
    q.addBindValue(tableName);
    if (!q.exec()) {
        m_error = q.lastError().text();
        return false;
    }
    while (q.next()) {
        const QString name = q.value(0).toString();
        if (name == placeholderColumnName())
            continue;
        hasKey = hasKey || q.value(1).toInt() > 0;
        if (q.value(2).toInt() == 0)
            columns << d.quoteIdentifier(name);
    }
    q.finish();
    // A table can have one primary key, and the auto-number column brings its own.
    if (column.autoIncrement && hasKey) {
        m_error = QStringLiteral("The table '%1' has a primary key already: an auto-number key column cannot be added to it.").arg(tableName);
        return false;
    }

    QStringList items;
    bool placed = false;
    // SQLite wants column definitions ahead of table constraints, so the new column goes before
    // the first constraint, or last if there is none. From "a INT" and " UNIQUE (a)" comes "a
    // INT", the new column, " UNIQUE (a)". The placeholder's item is dropped on the way.
    for (const QString& item : definition.items) {
        bool quoted = false;
        if (firstWordOf(item, &quoted) == placeholderColumnName())
            continue;
        if (!placed && isTableConstraint(item)) {
            items << QLatin1Char(' ') + columnDefinition(column, true);
            placed = true;
        }
        items << item;
    }
    if (!placed)
        items << QLatin1Char(' ') + columnDefinition(column, true);

    // The indexes and triggers the table has (those the constraints make come back with them).
    QStringList dependents;
    // "index" sorts before "trigger", so indexes are made again first, and within each type in the
    // order of their rowids.
    q.prepare(QStringLiteral("SELECT sql FROM sqlite_master WHERE tbl_name = ? AND type IN ('index', 'trigger') "
                             "AND sql IS NOT NULL ORDER BY type, rowid"));
    q.addBindValue(tableName);
    if (q.exec())
        while (q.next()) dependents << q.value(0).toString();
    q.finish();

    QString temp = tableName + QStringLiteral(" (rebuild)");
    // findTable also matches other letter cases, which matters because SQLite treats such names as
    // the same table. Orders gives "Orders (rebuild)", with underscores added until the name is
    // free.
    while (!findTable(temp).isEmpty())
        temp += QLatin1Char('_');
    // The tail begins with the closing parenthesis, so the pattern has none. One arg() call fills
    // all three markers together; a default or check in the stored text that contains %1 stays as
    // written.
    const QString newDefinition = QStringLiteral("CREATE TABLE %1 (%2%3")
                                      .arg(d.quoteIdentifier(temp), items.join(QLatin1Char(',')), definition.tail);

    // Foreign keys are off while the table is away (a setting that holds only outside a
    // transaction), and the old renaming rule keeps views and triggers that name the table from
    // being checked while it is gone.
    const auto pragma = [&db](const QString& name) {
        // The query lives just for this call, so the read is finished before settings change. A
        // setting that cannot be read counts as off.
        QSqlQuery p(db);
        return p.exec(QStringLiteral("PRAGMA ") + name) && p.next() && p.value(0).toInt() != 0;
    };
    const bool foreignKeys = pragma(QStringLiteral("foreign_keys"));
    const bool legacy = pragma(QStringLiteral("legacy_alter_table"));
    if (foreignKeys && m_connection->inTransaction()) {
        // Dropping the old table would delete (and cascade to) the rows that refer to it.
        m_error = QStringLiteral("The table '%1' cannot be rebuilt inside a transaction while foreign keys are enforced.").arg(tableName);
        return false;
    }
    const bool switchKeys = foreignKeys;
    if (switchKeys)
        run(QStringLiteral("PRAGMA foreign_keys = OFF"));
    // Switched only when it was off, so that a connection already using the old rule keeps it
    // after the rebuild.
    if (!legacy)
        run(QStringLiteral("PRAGMA legacy_alter_table = ON"));
    const bool ok = copySQLiteTable(tableName, temp, newDefinition, columns, column.autoIncrement, dependents);
    // The run() calls that restore the settings may overwrite m_error, so the outcome of the copy
    // is put aside and set again. Both settings are restored whether the copy worked or not.
    const QString error = m_error;
    if (!legacy)
        run(QStringLiteral("PRAGMA legacy_alter_table = OFF"));
    if (switchKeys)
        run(QStringLiteral("PRAGMA foreign_keys = ON"));
    m_error = error;
    return ok;
}

// The steps of a rebuild that run in one transaction (a savepoint inside the caller's).
bool AdoCatalog::copySQLiteTable(const QString& tableName, const QString& temp, const QString& definition,
                                 const QStringList& columns, bool numberRows, const QStringList& dependents)
{
    const AdoDialect& d = m_connection->dialect();
    if (!m_connection->beginTrans()) {
        m_error = m_connection->errorDescription();
        return false;
    }
    // From here each step runs only if the one before it succeeded, and a failure anywhere leads
    // to the rollback below, which brings back the dropped table too.
    bool ok = run(definition);
    // The same column list names source and target, so values keep their columns whatever their
    // position. The new auto-number column is not in the list and SQLite fills it; sorting by
    // rowid gives rows with rowids 3, 7 and 9 the numbers 1, 2 and 3. With no columns to copy, no
    // rows are carried over.
    if (ok && !columns.isEmpty())
        ok = run(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3%4")
                     .arg(d.quoteIdentifier(temp), columns.join(QStringLiteral(", ")), d.quoteIdentifier(tableName),
                          numberRows ? QStringLiteral(" ORDER BY rowid") : QString()));
    // The old table has to go before the rename, as its name must be free.
    if (ok) ok = run(QStringLiteral("DROP TABLE %1").arg(d.quoteIdentifier(tableName)));
    if (ok) ok = run(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(d.quoteIdentifier(temp), d.quoteIdentifier(tableName)));
    // Dropping the table removed its indexes and triggers. Their texts name the table by its own
    // name, so they can be run only after the rename.
    for (const QString& sql : dependents)
        if (ok) ok = run(sql);
    // Enforcement was off during the copy, so the rows are checked here while a rollback is still
    // possible. One row without its parent is enough to undo the rebuild.
    if (ok) {
        QSqlQuery check(m_connection->database());
        check.prepare(QStringLiteral("SELECT COUNT(*) FROM pragma_foreign_key_check(?)"));
        check.addBindValue(tableName);
        if (check.exec() && check.next() && check.value(0).toInt() > 0) {
            m_error = QStringLiteral("The rows of the table '%1' no longer meet its foreign keys.").arg(tableName);
            ok = false;
        }
    }
    if (!ok) {
        // Keeps the message of the step that failed, whatever the rollback does.
        const QString error = m_error;
        m_connection->rollbackTrans();
        m_error = error;
        return false;
    }
    if (!m_connection->commitTrans()) {
        m_error = m_connection->errorDescription();
        return false;
    }
    return true;
}

// Has no check for an open connection of its own, as run() makes it.
bool AdoCatalog::renameColumn(const QString& tableName, const QString& oldName, const QString& newName)
{
    m_error.clear();
    if (newName.trimmed().isEmpty()) {
        m_error = QStringLiteral("A column needs a name.");
        return false;
    }
    // Without a connection a default dialect quotes the names, so the statement can be built;
    // run() then refuses it with its message.
    const AdoDialect& d = m_connection ? m_connection->dialect() : AdoDialect();
    return run(QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2 TO %3")
                   .arg(d.quoteIdentifier(tableName), d.quoteIdentifier(oldName), d.quoteIdentifier(newName)));
}

// Dropping a column that a key or index uses is left to the engine to refuse; its error comes back
// through run() in m_error.
bool AdoCatalog::dropColumn(const QString& tableName, const QString& columnName)
{
    m_error.clear();
    const AdoDialect& d = m_connection ? m_connection->dialect() : AdoDialect();
    return run(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(d.quoteIdentifier(tableName), d.quoteIdentifier(columnName)));
}

// Adds a key to an existing table. PostgreSQL and other engines take it as a named constraint;
// SQLite has no statement for that, so a unique key becomes a unique index and other keys are
// refused.
bool AdoCatalog::addKey(const QString& tableName, const AdoKeyInfo& key)
{
    m_error.clear();
    if (!isAvailable()) {
        m_error = QStringLiteral("The connection is not open.");
        return false;
    }
    const AdoDialect& d = m_connection->dialect();
    QStringList cols;
    for (const QString& c : key.columns) cols << d.quoteIdentifier(c);
    if (cols.isEmpty()) {
        m_error = QStringLiteral("A key needs at least one column.");
        return false;
    }
    // Asking for the primary key the table already has succeeds, even on SQLite. Names and order
    // must agree exactly: a key on a, b does not match one on b, a.
    if (key.type == adKeyPrimary && primaryKeyColumns(tableName) == key.columns)
        return true;
    // A key without a name gets one from its table and columns: Orders with a and b gives
    // Orders_a_b.
    const QString name = key.name.isEmpty() ? tableName + QStringLiteral("_") + key.columns.join(QLatin1Char('_')) : key.name;
    if (m_connection->engine() == Engine::SQLite) {
        if (key.type == adKeyPrimary) {
            m_error = QStringLiteral("A primary key cannot be added to an existing table of this data source.");
            return false;
        }
        if (key.type == adKeyUnique)
            return run(QStringLiteral("CREATE UNIQUE INDEX %1 ON %2 (%3)").arg(d.quoteIdentifier(name), d.quoteIdentifier(tableName), cols.join(QStringLiteral(", "))));
        m_error = QStringLiteral("A foreign key cannot be added to an existing table of this data source.");
        return false;
    }
    QString kind = key.type == adKeyPrimary ? QStringLiteral("PRIMARY KEY") : (key.type == adKeyUnique ? QStringLiteral("UNIQUE") : QString());
    // An empty kind means that the type is neither primary nor unique, and the key is then written
    // as a foreign key. relatedColumns should pair with columns one to one, in the same order.
    if (kind.isEmpty()) {
        QStringList related;
        for (const QString& c : key.relatedColumns) related << d.quoteIdentifier(c);
        return run(QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT %2 FOREIGN KEY (%3) REFERENCES %4 (%5)")
                       .arg(d.quoteIdentifier(tableName), d.quoteIdentifier(name), cols.join(QStringLiteral(", ")),
                            d.quoteIdentifier(key.relatedTable), related.join(QStringLiteral(", "))));
    }
    return run(QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT %2 %3 (%4)")
                   .arg(d.quoteIdentifier(tableName), d.quoteIdentifier(name), kind, cols.join(QStringLiteral(", "))));
}
