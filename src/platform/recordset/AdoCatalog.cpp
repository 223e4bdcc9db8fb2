#include "platform/recordset/AdoCatalog.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlIndex>
#include <QSqlQuery>
#include <QSqlRecord>

using namespace Ado;

AdoCatalog::AdoCatalog(const AdoConnectionPtr& connection) : m_connection(connection) {}

QString AdoCatalog::placeholderColumnName() { return QStringLiteral("RallyonNewTableColumn"); }

bool AdoCatalog::isAvailable() const { return m_connection && m_connection->isOpen(); }

bool AdoCatalog::run(const QString& sql)
{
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
        if (q.exec(QStringLiteral("SELECT name, type FROM sqlite_master WHERE type IN ('table', 'view') "
                                  "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name")))
            while (q.next())
                result << AdoTableInfo{q.value(0).toString(), q.value(1).toString().toUpper()};
        break;
    case Engine::PostgreSQL:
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
    for (const AdoTableInfo& t : tables())
        if (t.type == QLatin1String("VIEW"))
            result << AdoProcedureInfo{t.name, 3};
    return result;
}

QString AdoCatalog::findTable(const QString& name)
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
        q.addBindValue(name);
        if (q.exec() && q.next())
            return q.value(0).toString();
    }
    QString caseless;
    for (const AdoTableInfo& t : tables()) {
        if (t.name == name)
            return t.name;
        if (caseless.isEmpty() && t.name.compare(name, Qt::CaseInsensitive) == 0)
            caseless = t.name;
    }
    return caseless;
}

QList<AdoColumnInfo> AdoCatalog::columns(const QString& tableName)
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
            if (r.c.type == -1) r.c.type = adVariant;
            r.c.definedSize = size;
            raws << r;
        }
        int ordinal = 0;
        for (Raw& r : raws) {
            if (r.c.name == placeholderColumnName())
                continue;
            r.c.autoIncrement = pkCount == 1 && r.pk == 1 && r.decl.trimmed().compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0;
            if (r.c.autoIncrement) r.c.nullable = false;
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
            if (len > 0) decl += QStringLiteral("(%1)").arg(len);
            int size = 0;
            c.type = dialect.adoTypeForDeclaredType(decl, &size);
            if (c.type == -1) c.type = adVariant;
            c.definedSize = size;
            c.precision = q.value(3).toInt();
            c.numericScale = q.value(4).toInt();
            c.nullable = q.value(5).toString() == QLatin1String("YES");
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
        k.name = QStringLiteral("PrimaryKey");
        k.type = adKeyPrimary;
        k.columns = pk;
        result << k;
    }
    if (m_connection->engine() == Engine::SQLite) {
        q.prepare(QStringLiteral("SELECT id, \"table\", \"from\", \"to\" FROM pragma_foreign_key_list(?) ORDER BY id, seq"));
        q.addBindValue(tableName);
        if (q.exec()) {
            int lastId = -1;
            while (q.next()) {
                if (q.value(0).toInt() != lastId) {
                    lastId = q.value(0).toInt();
                    AdoKeyInfo k;
                    k.type = adKeyForeign;
                    k.name = QStringLiteral("FK%1").arg(lastId);
                    k.relatedTable = q.value(1).toString();
                    result << k;
                }
                result.last().columns << q.value(2).toString();
                result.last().relatedColumns << q.value(3).toString();
            }
        }
        QSqlQuery idx(db);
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

QStringList AdoCatalog::primaryKeyColumns(const QString& tableName)
{
    QStringList result;
    if (!isAvailable())
        return result;
    QSqlDatabase db = m_connection->database();
    QSqlQuery q(db);
    if (m_connection->engine() == Engine::SQLite) {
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

QString AdoCatalog::columnDefinition(const AdoColumnInfo& c, bool) const
{
    const AdoDialect& d = m_connection->dialect();
    if (c.autoIncrement)
        return d.quoteIdentifier(c.name) + QLatin1Char(' ') + d.identityColumnDefinition();
    QString type = d.columnTypeName(c.type, c.definedSize);
    if (type.isEmpty())
        type = d.columnTypeName(adVarWChar, 255);
    QString def = d.quoteIdentifier(c.name) + QLatin1Char(' ') + type;
    if (!c.nullable)
        def += QStringLiteral(" NOT NULL");
    return def;
}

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
    bool isView = false;
    for (const AdoTableInfo& t : tables())
        if (t.name == tableName) isView = t.type == QLatin1String("VIEW");
    return run(QStringLiteral("DROP %1 %2").arg(isView ? QStringLiteral("VIEW") : QStringLiteral("TABLE"),
                                               m_connection->dialect().quoteIdentifier(tableName)));
}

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
        // SQLite adds no key column by ALTER TABLE: a table that holds only the placeholder, or
        // that gets an auto-number key, is built anew with its rows copied over.
        const QList<AdoColumnInfo> existing = columns(tableName);
        QStringList defs, names;
        for (const AdoColumnInfo& c : existing) {
            AdoColumnInfo copy = c;
            if (copy.autoIncrement && column.autoIncrement) copy.autoIncrement = false;
            defs << columnDefinition(copy, true);
            names << d.quoteIdentifier(c.name);
        }
        defs << columnDefinition(column, true);
        const QString temp = d.quoteIdentifier(tableName + QStringLiteral(" (rebuild)"));
        const bool ownTransaction = !m_connection->inTransaction();
        if (ownTransaction && !m_connection->beginTrans()) {
            m_error = m_connection->errorDescription();
            return false;
        }
        ok = run(QStringLiteral("CREATE TABLE %1 (%2)").arg(temp, defs.join(QStringLiteral(", "))));
        if (ok && !names.isEmpty())
            ok = run(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3").arg(temp, names.join(QStringLiteral(", ")), table));
        if (ok) ok = run(QStringLiteral("DROP TABLE %1").arg(table));
        if (ok) ok = run(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(temp, table));
        if (ownTransaction) {
            if (ok) ok = m_connection->commitTrans();
            else m_connection->rollbackTrans();
        }
    } else {
        ok = run(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(table, columnDefinition(column, false)));
        if (ok && hasPlaceholder)
            ok = run(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(table, d.quoteIdentifier(placeholderColumnName())));
    }
    if (!ok)
        return false;
    for (const AdoColumnInfo& c : columns(tableName))
        if (c.name.compare(column.name, Qt::CaseInsensitive) == 0) {
            column.type = c.type;
            column.definedSize = c.definedSize;
        }
    return true;
}

bool AdoCatalog::renameColumn(const QString& tableName, const QString& oldName, const QString& newName)
{
    m_error.clear();
    if (newName.trimmed().isEmpty()) {
        m_error = QStringLiteral("A column needs a name.");
        return false;
    }
    const AdoDialect& d = m_connection ? m_connection->dialect() : AdoDialect();
    return run(QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2 TO %3")
                   .arg(d.quoteIdentifier(tableName), d.quoteIdentifier(oldName), d.quoteIdentifier(newName)));
}

bool AdoCatalog::dropColumn(const QString& tableName, const QString& columnName)
{
    m_error.clear();
    const AdoDialect& d = m_connection ? m_connection->dialect() : AdoDialect();
    return run(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(d.quoteIdentifier(tableName), d.quoteIdentifier(columnName)));
}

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
    if (key.type == adKeyPrimary && primaryKeyColumns(tableName) == key.columns)
        return true;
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
