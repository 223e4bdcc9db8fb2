#include "platform/recordset/AdoRecordset.h"

#include "platform/recordset/AdoCatalog.h"
#include "platform/recordset/AdoCommand.h"
#include "platform/recordset/AdoCriteria.h"
#include "platform/recordset/AdoGuardedSql.h"
#include "platform/recordset/AdoNative.h"

#include <QHash>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <vector>

using namespace Ado;

namespace {

const char* kNoCurrentRecord = "Either BOF or EOF is True, or the current record has been deleted. "
                               "Requested operation requires a current record.";
const char* kNotOpen = "Operation is not allowed when the object is closed.";
const char* kNotUpdatable = "Current Recordset does not support updating. This may be a limitation of the "
                            "provider, or of the selected locktype.";
const char* kRowNotFound = "Row cannot be located for updating. Some values may have been changed since it was last read.";

struct AdoRow
{
    int id = 0;
    QVector<QVariant> values;
};
using AdoRowPtr = std::shared_ptr<AdoRow>;

// Position just past an identifier or literal starting at i (quotes "", [], `` and '').
int skipQuoted(const QString& s, int i)
{
    const QChar open = s.at(i);
    const QChar close = open == QLatin1Char('[') ? QLatin1Char(']') : open;
    ++i;
    while (i < s.size()) {
        if (s.at(i) == close) {
            if (close != QLatin1Char(']') && i + 1 < s.size() && s.at(i + 1) == close) { i += 2; continue; }
            return i + 1;
        }
        ++i;
    }
    return i;
}

// The one table a plain "SELECT ... FROM <table> [WHERE|ORDER BY ...]" reads; empty for joins,
// groups, unions, distinct selects and anything else that cannot be written back.
QString singleTableOfSelect(const QString& sql)
{
    QStringList words;   // top-level words, quoted names kept whole
    QList<int> starts;
    int depth = 0;
    for (int i = 0; i < sql.size();) {
        const QChar c = sql.at(i);
        if (c == QLatin1Char('\'') ) { i = skipQuoted(sql, i); continue; }
        if (c == QLatin1Char('(')) { ++depth; ++i; continue; }
        if (c == QLatin1Char(')')) { --depth; ++i; continue; }
        if (depth > 0 || c.isSpace() || c == QLatin1Char(',')) {
            if (depth == 0 && c == QLatin1Char(',')) { words << QStringLiteral(","); starts << i; }
            ++i;
            continue;
        }
        const int start = i;
        if (c == QLatin1Char('"') || c == QLatin1Char('[') || c == QLatin1Char('`')) {
            i = skipQuoted(sql, i);
        } else {
            while (i < sql.size() && !sql.at(i).isSpace() && sql.at(i) != QLatin1Char(',') && sql.at(i) != QLatin1Char('(')
                   && sql.at(i) != QLatin1Char(')') && sql.at(i) != QLatin1Char('\''))
                ++i;
        }
        words << sql.mid(start, i - start);
        starts << start;
    }
    if (words.isEmpty() || words.first().compare(QLatin1String("SELECT"), Qt::CaseInsensitive) != 0)
        return QString();
    int from = -1;
    for (int w = 0; w < words.size(); ++w) {
        const QString u = words.at(w).toUpper();
        if (u == QLatin1String("DISTINCT") || u == QLatin1String("UNION") || u == QLatin1String("GROUP")
            || u == QLatin1String("JOIN") || u == QLatin1String("INTERSECT") || u == QLatin1String("EXCEPT"))
            return QString();
        if (u == QLatin1String("FROM") && from < 0) from = w;
    }
    if (from < 0 || from + 1 >= words.size())
        return QString();
    QString table = words.at(from + 1);
    if (from + 2 < words.size()) {
        const QString next = words.at(from + 2).toUpper();
        if (next == QLatin1String(",") || next.startsWith(QLatin1Char('.')))
            return QString();
        static const QStringList allowed = {QStringLiteral("WHERE"), QStringLiteral("ORDER"), QStringLiteral("LIMIT"),
                                            QStringLiteral("AS")};
        if (!allowed.contains(next) && from + 3 < words.size()) {
            const QString after = words.at(from + 3).toUpper();
            if (!allowed.contains(after) && after != QLatin1String(";"))
                return QString();
        }
    }
    if (table.size() >= 2 && (table.front() == QLatin1Char('"') || table.front() == QLatin1Char('`'))) {
        const QChar q = table.front();
        table = table.mid(1, table.size() - 2).replace(QString(q) + q, QString(q));
    } else if (table.startsWith(QLatin1Char('['))) {
        table = table.mid(1, table.size() - 2);
    } else if (table.contains(QLatin1Char('.'))) {
        return QString();
    }
    return table;
}

QVariant convertForField(const AdoFieldInfo& f, const QVariant& v, bool* ok)
{
    *ok = true;
    if (!v.isValid() || isNullVariant(v))
        return nullValue();
    using namespace AdoTypeUtilities;
    const int t = f.type;
    if (isTextType(t))
        return v.toString();
    if (isBinaryType(t)) {
        if (v.metaType().id() == QMetaType::QByteArray) return v;
        if (v.metaType().id() == QMetaType::QString) return v.toString().toUtf8();
        return v.toByteArray();
    }
    if (isBooleanType(t)) {
        if (v.metaType().id() == QMetaType::Bool) return v;
        const QString s = v.toString().trimmed().toLower();
        if (s == QLatin1String("true") || s == QLatin1String("yes") || s == QLatin1String("on")) return true;
        if (s == QLatin1String("false") || s == QLatin1String("no") || s == QLatin1String("off") || s.isEmpty()) return false;
        bool numOk = false;
        const double d = s.toDouble(&numOk);
        *ok = numOk;
        return d != 0;
    }
    if (isDateType(t)) {
        const int id = v.metaType().id();
        if (id == QMetaType::QDateTime) return v;
        if (id == QMetaType::QDate) return QDateTime(v.toDate(), QTime(0, 0));
        if (id == QMetaType::QTime) return QDateTime(QDate(1899, 12, 30), v.toTime());
        const QDateTime d = AdoCriteria::parseDateLiteral(v.toString());
        *ok = d.isValid();
        return d;
    }
    if (isDecimalType(t)) {
        bool numOk = false;
        const double d = v.metaType().id() == QMetaType::QString ? v.toString().trimmed().toDouble(&numOk) : v.toDouble(&numOk);
        *ok = numOk;
        return d;
    }
    if (isNumericType(t)) {
        bool numOk = false;
        double d = v.metaType().id() == QMetaType::QString ? v.toString().trimmed().toDouble(&numOk) : v.toDouble(&numOk);
        if (v.metaType().id() == QMetaType::Bool) { d = v.toBool() ? -1 : 0; numOk = true; }
        *ok = numOk;
        const qlonglong n = qRound64(d);
        if (t == adBigInt || t == adUnsignedInt || t == adUnsignedBigInt) return n;
        return int(n);
    }
    return v;
}

// The table a recordset writes back to, as the catalogue names it, with what the catalogue
// says of it; no name when the source reads no single existing table.
struct UpdateTable
{
    QString name;
    QHash<QString, AdoColumnInfo> columns;   // by lower-case name
    QStringList primaryKey;
};

} // namespace

struct AdoRecordsetState
{
    int cursorLocation = adUseClient;
    int cursorType = adOpenStatic;
    int lockType = adLockOptimistic;
    bool open = false;
    AdoConnectionPtr connection;
    AdoDialect dialect;
    QString source;
    int options = adCmdText;
    QVariantList sourceValues;
    bool userText = false;
    QString updateTable;
    bool updateTableGiven = false;
    QList<AdoFieldInfo> fields;
    QHash<QString, int> fieldIndex;
    std::vector<AdoRowPtr> rows;
    std::vector<AdoRowPtr> view;
    int pos = -1;
    bool currentDeleted = false;
    int nextId = 1;
    QString filterText;
    AdoCriteria filter;
    QString sortText;
    QList<AdoCriteria::SortKey> sortKeys;
    int editMode = adEditNone;
    QVector<QVariant> pending;
    QVector<bool> changed;
    QList<int> keyFields;
    QString error;

    AdoRow* current() const
    {
        if (pos >= 0 && pos < int(view.size()))
            return view[size_t(pos)].get();
        return nullptr;
    }
    bool onRow() const { return current() && !currentDeleted; }
    // A value from the driver as the rows hold it: dates stored as text stay that text until read.
    QVariant heldValue(QVariant v, int type) const
    {
        if (AdoTypeUtilities::isDateType(type) && v.metaType().id() == QMetaType::QString && !v.isNull())
            return v;
        return dialect.fromDriverValue(v, type);
    }
    // A held value as the program reads it (dates kept as stored text become dates).
    QVariant readValue(const QVariant& v, int index) const
    {
        if (v.metaType().id() == QMetaType::QString && AdoTypeUtilities::isDateType(fields.at(index).type))
            return dialect.fromDriverValue(v, fields.at(index).type);
        return v;
    }
    int lookup(const QString& name) const { return fieldIndex.value(name.toLower(), -1); }
    bool writesToSource() const { return connection && !updateTable.isEmpty(); }

    void indexFields()
    {
        fieldIndex.clear();
        for (int i = 0; i < fields.size(); ++i)
            if (!fieldIndex.contains(fields.at(i).name.toLower()))
                fieldIndex.insert(fields.at(i).name.toLower(), i);
    }

    void rebuildView()
    {
        view.clear();
        view.reserve(rows.size());
        for (const AdoRowPtr& r : rows)
            if (filter.isEmpty() || filter.matches(r->values))
                view.push_back(r);
        if (!sortKeys.isEmpty()) {
            const auto keys = sortKeys;
            const auto& fs = fields;
            std::stable_sort(view.begin(), view.end(), [&keys, &fs](const AdoRowPtr& a, const AdoRowPtr& b) {
                for (const AdoCriteria::SortKey& k : keys) {
                    const int c = AdoCriteria::compareValues(a->values.at(k.field), b->values.at(k.field), fs.at(k.field).type);
                    if (c != 0) return k.descending ? c > 0 : c < 0;
                }
                return false;
            });
        }
        pos = view.empty() ? -1 : 0;
        currentDeleted = false;
    }

    // ---- opening, in the order open() runs the steps

    bool readsWholeTable() const { return options == adCmdTable || options == adCmdTableDirect || options == adCmdStoredProc; }

    UpdateTable resolveUpdateTable() const
    {
        UpdateTable table;
        table.name = readsWholeTable() ? source : singleTableOfSelect(source);
        if (updateTableGiven)
            table.name = updateTable;
        if (table.name.isEmpty())
            return table;
        AdoCatalog catalog(connection);
        const QString stored = catalog.findTable(table.name);
        table.name = stored;
        if (stored.isEmpty())
            return table;
        for (const AdoColumnInfo& c : catalog.columns(stored))
            table.columns.insert(c.name.toLower(), c);
        table.primaryKey = catalog.primaryKeyColumns(stored);
        return table;
    }

    bool runSource(QSqlQuery& q)
    {
        const QString sql = readsWholeTable() ? QStringLiteral("SELECT * FROM ") + dialect.quoteIdentifier(source) : source;
        q.setForwardOnly(true);
        bool ok;
        if (sourceValues.isEmpty()) {
            ok = q.exec(sql);
        } else {
            ok = q.prepare(sql);
            for (int i = 0; ok && i < sourceValues.size(); ++i)
                q.bindValue(i, dialect.toDriverValue(sourceValues.at(i), -1));
            if (ok)
                ok = q.exec();
        }
        if (!ok)
            error = q.lastError().text();
        return ok;
    }

    // SQL that a user typed: the whole rows come back from the guard.
    bool runGuardedSource(QSqlQuery& q)
    {
        QVariantList values;
        for (const QVariant& v : sourceValues)
            values << dialect.toDriverValue(v, -1);
        return AdoGuardedSql::select(*connection, source, values, q, error);
    }

    // A column of the update table takes the catalogue's description; any other the driver's.
    void describeFields(const QSqlRecord& rec, const UpdateTable& table)
    {
        fields.clear();
        const bool writable = lockType != adLockReadOnly && !table.name.isEmpty();
        for (int i = 0; i < rec.count(); ++i) {
            const QSqlField qf = rec.field(i);
            AdoFieldInfo f;
            f.name = qf.name();
            const auto it = table.columns.constFind(f.name.toLower());
            if (it != table.columns.constEnd()) {
                f.type = it->type;
                f.definedSize = it->definedSize;
                f.precision = it->precision;
                f.numericScale = it->numericScale;
                f.autoIncrement = it->autoIncrement;
                f.baseTable = table.name;
                f.baseColumn = it->name;
                f.attributes = (it->nullable ? adFldIsNullable | adFldMayBeNull : 0);
                if (writable && !it->autoIncrement)
                    f.attributes |= adFldUpdatable;
            } else {
                f.type = adoTypeForMetaType(qf.metaType(), qf.length(), &f.definedSize, UnsizedText::Sized255);
                f.attributes = adFldIsNullable | adFldMayBeNull;
            }
            if (f.type == adWChar || f.type == adChar)
                f.attributes |= adFldFixed;
            if (AdoTypeUtilities::isLongTextType(f.type) || f.type == adLongVarBinary)
                f.attributes |= adFldLong;
            fields << f;
        }
        indexFields();
    }

    // Key columns for writing back: the identity, else the primary key, else every comparable column.
    void chooseKeyFields(const QStringList& primaryKey)
    {
        keyFields.clear();
        for (int i = 0; i < fields.size(); ++i)
            if (fields.at(i).autoIncrement) { keyFields << i; break; }
        if (keyFields.isEmpty() && !primaryKey.isEmpty()) {
            for (const QString& k : primaryKey) {
                int found = -1;
                for (int i = 0; i < fields.size(); ++i)
                    if (fields.at(i).baseColumn.compare(k, Qt::CaseInsensitive) == 0) { found = i; break; }
                if (found < 0) { keyFields.clear(); break; }
                keyFields << found;
            }
        }
        if (keyFields.isEmpty())
            for (int i = 0; i < fields.size(); ++i)
                if (!fields.at(i).baseColumn.isEmpty() && AdoTypeUtilities::isRecordMatchingType(fields.at(i).type))
                    keyFields << i;
        if (!primaryKey.isEmpty() || (keyFields.size() == 1 && fields.at(keyFields.first()).autoIncrement))
            for (int k : keyFields) {
                fields[k].keyColumn = true;
                fields[k].attributes |= adFldKeyColumn;
            }
    }

    bool loadRows(QSqlQuery& q)
    {
        const int n = fields.size();
        QVector<int> types(n);
        QVector<bool> dates(n);
        for (int i = 0; i < n; ++i) {
            types[i] = fields.at(i).type;
            dates[i] = AdoTypeUtilities::isDateType(types[i]);
        }
        rows.clear();
        while (q.next()) {
            auto row = std::make_shared<AdoRow>();
            row->id = nextId++;
            row->values.resize(n);
            // Dates stored as text are converted when read: a local date costs a time-zone lookup.
            for (int i = 0; i < n; ++i)
                row->values[i] = dates.at(i) ? heldValue(q.value(i), types.at(i)) : dialect.fromDriverValue(q.value(i), types.at(i));
            rows.push_back(std::move(row));
        }
        if (q.lastError().isValid()) {
            error = q.lastError().text();
            rows.clear();
            return false;
        }
        return true;
    }

    // ---- writing back

    QString keyWhere(const AdoRow& row, QVariantList& binds) const
    {
        QStringList parts;
        for (int k : keyFields) {
            const AdoFieldInfo& f = fields.at(k);
            const QVariant& v = row.values.at(k);
            const QString col = dialect.quoteIdentifier(f.baseColumn);
            if (!v.isValid() || isNullVariant(v)) {
                parts << col + QStringLiteral(" IS NULL");
            } else {
                parts << col + QStringLiteral(" = ?");
                // A date still held as the text it was stored as is matched as that text.
                const bool storedText = v.metaType().id() == QMetaType::QString && AdoTypeUtilities::isDateType(f.type);
                binds << (storedText ? v : dialect.toDriverValue(v, f.type));
            }
        }
        return parts.join(QStringLiteral(" AND "));
    }

    QString baseColumnList() const
    {
        QStringList cols;
        for (const AdoFieldInfo& f : fields)
            if (!f.baseColumn.isEmpty())
                cols << dialect.quoteIdentifier(f.baseColumn);
        return cols.join(QStringLiteral(", "));
    }

    // Reads the row of the given key values again; false when it is gone.
    bool reread(AdoRow& row, bool* found)
    {
        *found = false;
        if (!writesToSource() || keyFields.isEmpty())
            return true;
        QVariantList binds;
        const QString where = keyWhere(row, binds);
        QSqlQuery q(connection->database());
        q.setForwardOnly(true);
        if (!q.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                           .arg(baseColumnList(), dialect.quoteIdentifier(updateTable), where))) {
            error = q.lastError().text();
            return false;
        }
        for (int i = 0; i < binds.size(); ++i)
            q.bindValue(i, binds.at(i));
        if (!q.exec()) {
            error = q.lastError().text();
            return false;
        }
        if (!q.next())
            return true;
        int col = 0;
        for (int i = 0; i < fields.size(); ++i)
            if (!fields.at(i).baseColumn.isEmpty())
                row.values[i] = heldValue(q.value(col++), fields.at(i).type);
        *found = true;
        return true;
    }

    bool execWrite(const QString& sql, const QVariantList& binds, QSqlQuery& q, bool checkOneRow)
    {
        const bool ownTransaction = checkOneRow && !connection->inTransaction() && connection->engine() != Engine::ODBC;
        if (ownTransaction && !connection->beginTrans()) {
            error = connection->errorDescription();
            return false;
        }
        bool ok = q.prepare(sql);
        if (ok) {
            for (int i = 0; i < binds.size(); ++i)
                q.bindValue(i, binds.at(i));
            ok = q.exec();
        }
        if (!ok) {
            error = q.lastError().text();
        } else if (checkOneRow && q.numRowsAffected() != 1) {
            error = QString::fromLatin1(kRowNotFound);
            ok = false;
        }
        if (ownTransaction) {
            q.finish();
            if (ok) {
                if (!connection->commitTrans()) { error = connection->errorDescription(); ok = false; }
            } else {
                connection->rollbackTrans();
            }
        }
        return ok;
    }

    bool writeInsert(QVector<QVariant>& values)
    {
        QStringList cols, marks;
        QVariantList binds;
        int autoField = -1;
        for (int i = 0; i < fields.size(); ++i) {
            const AdoFieldInfo& f = fields.at(i);
            if (f.autoIncrement && !f.baseColumn.isEmpty()) { if (autoField < 0) autoField = i; }
            if (f.baseColumn.isEmpty() || !changed.at(i)) continue;
            if (f.autoIncrement && (isNullVariant(values.at(i)) || !values.at(i).isValid())) continue;
            cols << dialect.quoteIdentifier(f.baseColumn);
            marks << QStringLiteral("?");
            binds << dialect.toDriverValue(values.at(i), f.type);
        }
        QString sql = QStringLiteral("INSERT INTO ") + dialect.quoteIdentifier(updateTable);
        if (cols.isEmpty())
            sql += QStringLiteral(" DEFAULT VALUES");
        else
            sql += QStringLiteral(" (%1) VALUES (%2)").arg(cols.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
        const bool returning = connection->engine() == Engine::PostgreSQL && autoField >= 0;
        if (returning)
            sql += QStringLiteral(" RETURNING ") + dialect.quoteIdentifier(fields.at(autoField).baseColumn);
        QSqlQuery q(connection->database());
        if (!execWrite(sql, binds, q, false))
            return false;
        QVariant identity;
        if (returning) {
            if (q.next()) identity = q.value(0);
        } else {
            identity = q.lastInsertId();
        }
        q.finish();
        if ((!identity.isValid() || identity.isNull()) && connection->engine() == Engine::ODBC)
            identity = odbcIdentity();
        connection->setLastInsertedIdentity(identity.isValid() ? identity : QVariant());
        // A single integer key the insert left empty is the one the database generated.
        int identityField = autoField;
        if (identityField < 0 && keyFields.size() == 1 && AdoTypeUtilities::isNumericType(fields.at(keyFields.first()).type)
            && !AdoTypeUtilities::isDecimalType(fields.at(keyFields.first()).type)
            && (!values.at(keyFields.first()).isValid() || isNullVariant(values.at(keyFields.first()))))
            identityField = keyFields.first();
        if (identityField >= 0 && identity.isValid() && !identity.isNull())
            values[identityField] = dialect.fromDriverValue(identity, fields.at(identityField).type);
        // Read the stored row back so that defaults and the identity show.
        bool keyKnown = !keyFields.isEmpty();
        for (int k : keyFields)
            if (!values.at(k).isValid() || isNullVariant(values.at(k))) keyKnown = false;
        if (keyKnown) {
            AdoRow probe;
            probe.values = values;
            bool found = false;
            if (reread(probe, &found) && found)
                values = probe.values;
        }
        return true;
    }

    // The identity of the last insert on an ODBC source, by the query its database answers.
    QVariant odbcIdentity() const
    {
        QString sql;
        switch (connection->database().driver()->dbmsType()) {
        // Qt's ODBC driver does not recognise SQLite: a database it cannot name is asked SQLite's way.
        case QSqlDriver::SQLite: case QSqlDriver::UnknownDbms: sql = QStringLiteral("SELECT last_insert_rowid()"); break;
        case QSqlDriver::MSSqlServer: sql = QStringLiteral("SELECT SCOPE_IDENTITY()"); break;
        case QSqlDriver::MySqlServer: sql = QStringLiteral("SELECT LAST_INSERT_ID()"); break;
        case QSqlDriver::PostgreSQL: sql = QStringLiteral("SELECT lastval()"); break;
        default: return QVariant();
        }
        QSqlQuery q(connection->database());
        if (q.exec(sql) && q.next())
            return q.value(0);
        return QVariant();
    }

    bool writeUpdate(const AdoRow& original, const QVector<QVariant>& values)
    {
        QStringList sets;
        QVariantList binds;
        for (int i = 0; i < fields.size(); ++i) {
            const AdoFieldInfo& f = fields.at(i);
            if (!changed.at(i) || f.baseColumn.isEmpty()) continue;
            sets << dialect.quoteIdentifier(f.baseColumn) + QStringLiteral(" = ?");
            binds << dialect.toDriverValue(values.at(i), f.type);
        }
        if (sets.isEmpty())
            return true;
        if (keyFields.isEmpty()) {
            error = QStringLiteral("Insufficient key column information for updating or refreshing.");
            return false;
        }
        const QString where = keyWhere(original, binds);
        QSqlQuery q(connection->database());
        return execWrite(QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                             .arg(dialect.quoteIdentifier(updateTable), sets.join(QStringLiteral(", ")), where),
                         binds, q, true);
    }

    bool writeDelete(const AdoRow& original)
    {
        if (keyFields.isEmpty()) {
            error = QStringLiteral("Insufficient key column information for updating or refreshing.");
            return false;
        }
        QVariantList binds;
        const QString where = keyWhere(original, binds);
        QSqlQuery q(connection->database());
        return execWrite(QStringLiteral("DELETE FROM %1 WHERE %2").arg(dialect.quoteIdentifier(updateTable), where), binds, q, true);
    }
};

// ---- AdoField -------------------------------------------------------------------------------

AdoField::AdoField(std::shared_ptr<AdoRecordsetState> state, int index) : m_state(std::move(state)), m_index(index) {}

bool AdoField::isValid() const { return m_state && m_index >= 0 && m_index < m_state->fields.size(); }

const AdoFieldInfo* AdoField::info() const { return isValid() ? &m_state->fields.at(m_index) : nullptr; }

QString AdoField::name() const { return isValid() ? info()->name : QString(); }
int AdoField::type() const { return isValid() ? info()->type : adEmpty; }
int AdoField::definedSize() const { return isValid() ? info()->definedSize : 0; }
int AdoField::attributes() const { return isValid() ? info()->attributes : 0; }
int AdoField::precision() const { return isValid() ? info()->precision : 0; }
int AdoField::numericScale() const { return isValid() ? info()->numericScale : 0; }
bool AdoField::isAutoIncrement() const { return isValid() && info()->autoIncrement; }
bool AdoField::isKeyColumn() const { return isValid() && info()->keyColumn; }
bool AdoField::isNullable() const { return isValid() && (info()->attributes & adFldIsNullable); }
bool AdoField::isUpdatable() const { return isValid() && (info()->attributes & adFldUpdatable); }

QVariant AdoField::value() const
{
    if (!isValid())
        return emptyValue();
    const AdoRecordsetState& s = *m_state;
    if (s.editMode != adEditNone)
        return s.readValue(s.pending.at(m_index), m_index);
    if (!s.onRow())
        return emptyValue();
    return s.readValue(s.current()->values.at(m_index), m_index);
}

QVariant AdoField::originalValue() const
{
    if (!isValid() || !m_state->onRow())
        return emptyValue();
    return m_state->readValue(m_state->current()->values.at(m_index), m_index);
}

qint64 AdoField::actualSize() const
{
    const QVariant v = value();
    if (!v.isValid() || isNullVariant(v))
        return 0;
    if (v.metaType().id() == QMetaType::QByteArray)
        return v.toByteArray().size();
    if (AdoTypeUtilities::isTextType(type()))
        return v.toString().size();
    return v.toString().toUtf8().size();
}

QByteArray AdoField::getChunk() const { return value().toByteArray(); }

bool AdoField::setValue(const QVariant& value)
{
    if (!isValid())
        return false;
    AdoRecordsetState& s = *m_state;
    s.error.clear();
    if (!s.open) {
        s.error = QString::fromLatin1(kNotOpen);
        return false;
    }
    if (s.lockType == adLockReadOnly || (s.connection && s.connection->isReadOnly())) {
        s.error = QString::fromLatin1(kNotUpdatable);
        return false;
    }
    const AdoFieldInfo& f = s.fields.at(m_index);
    if (s.editMode == adEditNone) {
        if (!s.onRow()) {
            s.error = QString::fromLatin1(kNoCurrentRecord);
            return false;
        }
        s.pending = s.current()->values;
        s.changed = QVector<bool>(s.fields.size(), false);
        s.editMode = adEditInProgress;
    }
    if (s.connection && !(f.attributes & adFldUpdatable) && s.editMode != adEditAdd) {
        s.error = QStringLiteral("The field '%1' cannot be updated.").arg(f.name);
        return false;
    }
    if ((!value.isValid() || isNullVariant(value)) && !(f.attributes & adFldIsNullable)) {
        s.error = QStringLiteral("The field '%1' cannot contain a Null value.").arg(f.name);
        return false;
    }
    bool ok = true;
    const QVariant converted = convertForField(f, value, &ok);
    if (!ok) {
        s.error = QStringLiteral("The value '%1' does not suit the field '%2'.").arg(value.toString(), f.name);
        return false;
    }
    s.pending[m_index] = converted;
    s.changed[m_index] = true;
    return true;
}

// ---- AdoRecordset ---------------------------------------------------------------------------

AdoRecordset::AdoRecordset() : m_state(std::make_shared<AdoRecordsetState>()) {}

AdoRecordset::~AdoRecordset() = default;

void AdoRecordset::setCursorLocation(int location) { m_state->cursorLocation = location; }
int AdoRecordset::cursorLocation() const { return m_state->cursorLocation; }
void AdoRecordset::setCursorType(int cursorType) { m_state->cursorType = cursorType; }
int AdoRecordset::cursorType() const { return m_state->cursorType; }
void AdoRecordset::setLockType(int lockType) { m_state->lockType = lockType; }
int AdoRecordset::lockType() const { return m_state->lockType; }

bool AdoRecordset::open(const QString& source, const AdoConnectionPtr& connection, int cursorType, int lockType,
                        int options, const QVariantList& values, bool userText)
{
    AdoRecordsetState& s = *m_state;
    close();
    s.error.clear();
    if (!connection || !connection->isOpen()) {
        s.error = QStringLiteral("The connection cannot be used to perform this operation. It is either closed or invalid in this context.");
        return false;
    }
    s.connection = connection;
    s.dialect = connection->dialect();
    s.cursorType = cursorType;
    s.lockType = lockType;
    s.source = source;
    s.options = options;
    s.sourceValues = values;
    s.userText = userText && options == adCmdText;

    // The table's description is read first: some drivers drop a running query's rows when
    // another statement runs on the connection.
    const UpdateTable table = s.resolveUpdateTable();
    s.updateTable = table.name;

    QSqlQuery q(connection->database());
    if (!(s.userText ? s.runGuardedSource(q) : s.runSource(q)))
        return false;
    s.describeFields(AdoNative::resultRecord(q), table);
    s.chooseKeyFields(table.primaryKey);
    if (!s.loadRows(q))
        return false;
    s.open = true;
    s.filterText.clear();
    s.filter = AdoCriteria();
    s.sortText.clear();
    s.sortKeys.clear();
    s.rebuildView();
    return true;
}

bool AdoRecordset::open(AdoCommand& command, int cursorType, int lockType)
{
    int options = adCmdText;
    if (command.commandType() == adCmdTable || command.commandType() == adCmdTableDirect)
        options = adCmdTable;
    else if (command.commandType() == adCmdStoredProc)
        options = adCmdStoredProc;
    return open(command.commandText(), command.activeConnection(), cursorType, lockType, options,
                command.parameterValues(), command.holdsUserText());
}

bool AdoRecordset::appendField(const AdoFieldInfo& info)
{
    if (m_state->open) {
        m_state->error = QStringLiteral("Operation is not allowed when the object is open.");
        return false;
    }
    AdoFieldInfo f = info;
    f.attributes |= adFldUpdatable;
    m_state->fields << f;
    m_state->indexFields();
    return true;
}

bool AdoRecordset::openFabricated()
{
    AdoRecordsetState& s = *m_state;
    s.error.clear();
    s.connection.reset();
    s.updateTable.clear();
    s.source.clear();
    s.rows.clear();
    s.keyFields.clear();
    s.open = true;
    s.filterText.clear();
    s.filter = AdoCriteria();
    s.sortKeys.clear();
    s.sortText.clear();
    s.rebuildView();
    return true;
}

bool AdoRecordset::close()
{
    AdoRecordsetState& s = *m_state;
    const bool keepFields = !s.open && !s.fields.isEmpty() && !s.connection;   // fields appended for fabrication
    s.open = false;
    s.rows.clear();
    s.view.clear();
    s.pos = -1;
    s.currentDeleted = false;
    s.editMode = adEditNone;
    s.pending.clear();
    s.changed.clear();
    if (!keepFields) {
        s.fields.clear();
        s.fieldIndex.clear();
    }
    s.keyFields.clear();
    return true;
}

int AdoRecordset::state() const { return m_state->open ? adStateOpen : adStateClosed; }
bool AdoRecordset::isOpen() const { return m_state->open; }
AdoConnectionPtr AdoRecordset::activeConnection() const { return m_state->connection; }

void AdoRecordset::setActiveConnection(const AdoConnectionPtr& connection)
{
    m_state->connection = connection;
    if (connection)
        m_state->dialect = connection->dialect();
}

void AdoRecordset::setUpdateTable(const QString& tableName)
{
    m_state->updateTable = tableName;
    m_state->updateTableGiven = !tableName.isEmpty();
}

QString AdoRecordset::updateTable() const { return m_state->updateTable; }
QString AdoRecordset::source() const { return m_state->source; }

bool AdoRecordset::isBOF() const
{
    const AdoRecordsetState& s = *m_state;
    if (!s.open) return true;
    if (s.editMode == adEditAdd) return false;
    return s.view.empty() || s.pos < 0;
}

bool AdoRecordset::isEOF() const
{
    const AdoRecordsetState& s = *m_state;
    if (!s.open) return true;
    if (s.editMode == adEditAdd) return false;
    return s.view.empty() || s.pos >= int(s.view.size());
}

int AdoRecordset::recordCount() const { return m_state->open ? int(m_state->view.size()) : 0; }

int AdoRecordset::absolutePosition() const
{
    const AdoRecordsetState& s = *m_state;
    if (!s.open) return adPosUnknown;
    if (s.editMode == adEditAdd) return adPosUnknown;
    if (s.view.empty() || s.pos < 0) return adPosBOF;
    if (s.pos >= int(s.view.size())) return adPosEOF;
    return s.pos + 1;
}

static bool commitPending(AdoRecordset& rs, AdoRecordsetState& s)
{
    return s.editMode == adEditNone || rs.update();
}

// Moving, finding, filtering and sorting start alike: clear the last error, need an open
// recordset, and write any pending edit first.
static bool beginReposition(AdoRecordset& rs, AdoRecordsetState& s)
{
    s.error.clear();
    if (!s.open) { s.error = QString::fromLatin1(kNotOpen); return false; }
    return commitPending(rs, s);
}

bool AdoRecordset::setAbsolutePosition(int position)
{
    AdoRecordsetState& s = *m_state;
    if (!beginReposition(*this, s)) return false;
    if (position < 1 || position > int(s.view.size())) {
        s.error = QStringLiteral("The position %1 is outside the records (1 to %2).").arg(position).arg(s.view.size());
        return false;
    }
    s.pos = position - 1;
    s.currentDeleted = false;
    return true;
}

bool AdoRecordset::moveFirst()
{
    AdoRecordsetState& s = *m_state;
    if (!beginReposition(*this, s)) return false;
    s.currentDeleted = false;
    if (s.view.empty()) { s.pos = -1; return false; }
    s.pos = 0;
    return true;
}

bool AdoRecordset::moveLast()
{
    AdoRecordsetState& s = *m_state;
    if (!beginReposition(*this, s)) return false;
    s.currentDeleted = false;
    if (s.view.empty()) { s.pos = -1; return false; }
    s.pos = int(s.view.size()) - 1;
    return true;
}

bool AdoRecordset::moveNext()
{
    AdoRecordsetState& s = *m_state;
    if (!beginReposition(*this, s)) return false;
    if (isEOF()) { s.error = QString::fromLatin1(kNoCurrentRecord); return false; }
    if (s.currentDeleted) s.currentDeleted = false;   // the next row already moved into place
    else ++s.pos;
    if (s.pos > int(s.view.size())) s.pos = int(s.view.size());
    return true;
}

bool AdoRecordset::movePrevious()
{
    AdoRecordsetState& s = *m_state;
    if (!beginReposition(*this, s)) return false;
    if (isBOF()) { s.error = QString::fromLatin1(kNoCurrentRecord); return false; }
    s.currentDeleted = false;
    --s.pos;
    if (s.pos < -1) s.pos = -1;
    return true;
}

bool AdoRecordset::move(int numRecords, int start)
{
    AdoRecordsetState& s = *m_state;
    if (!beginReposition(*this, s)) return false;
    const int size = int(s.view.size());
    int base = s.pos;
    if (start == adBookmarkFirst) base = 0;
    else if (start == adBookmarkLast) base = size - 1;
    else if (size == 0 || ((s.pos < 0 || s.pos >= size) && numRecords != 0)) {
        if ((s.pos < 0 && numRecords < 0) || (s.pos >= size && numRecords > 0)) {
            s.error = QString::fromLatin1(kNoCurrentRecord);
            return false;
        }
    }
    int target = base + numRecords;
    if (target < 0) target = -1;
    if (target > size) target = size;
    s.pos = target;
    s.currentDeleted = false;
    return true;
}

QVariant AdoRecordset::bookmark() const
{
    const AdoRecordsetState& s = *m_state;
    return s.onRow() ? QVariant(s.current()->id) : emptyValue();
}

bool AdoRecordset::setBookmark(const QVariant& bookmark)
{
    AdoRecordsetState& s = *m_state;
    if (!beginReposition(*this, s)) return false;
    bool ok = false;
    const int id = bookmark.toInt(&ok);
    if (ok)
        for (size_t i = 0; i < s.view.size(); ++i)
            if (s.view[i]->id == id) {
                s.pos = int(i);
                s.currentDeleted = false;
                return true;
            }
    s.error = QStringLiteral("The bookmark is invalid.");
    return false;
}

bool AdoRecordset::supports(int options) const
{
    const AdoRecordsetState& s = *m_state;
    if (!s.open) return false;
    if (options == adBookmark || options == adFind || options == adMovePrevious) return true;
    if (options == adResync) return s.writesToSource() && !s.keyFields.isEmpty();
    if (options == adAddNew || options == adUpdate || options == adDelete) return isUpdatable();
    return false;
}

bool AdoRecordset::isCurrentDeleted() const { return m_state->currentDeleted; }

bool AdoRecordset::find(const QString& criteria, int skipRecords, int searchDirection, const QVariant& start)
{
    AdoRecordsetState& s = *m_state;
    if (!beginReposition(*this, s)) return false;
    AdoCriteria c;
    if (!c.parse(criteria, s.fields, [&s](const QString& n) { return s.lookup(n); }, true)) {
        s.error = c.errorDescription();
        return false;
    }
    const int size = int(s.view.size());
    int from = s.pos;
    if (start.isValid()) {
        from = -1;
        for (int i = 0; i < size; ++i)
            if (s.view[size_t(i)]->id == start.toInt()) from = i;
        if (from < 0) { s.error = QStringLiteral("The bookmark is invalid."); return false; }
    }
    const int step = searchDirection == adSearchBackward ? -1 : 1;
    if (from < 0) from = step > 0 ? 0 : -1;
    if (from >= size) from = step > 0 ? size : size - 1;
    s.currentDeleted = false;
    // Any skip: the first row looked at is worked out in 64 bits, then clamped to the rows.
    const qint64 first = std::clamp<qint64>(qint64(from) + qint64(skipRecords) * step, -1, size);
    for (int i = int(first); i >= 0 && i < size; i += step)
        if (c.matches(s.view[size_t(i)]->values)) {
            s.pos = i;
            return true;
        }
    s.pos = step > 0 ? size : -1;
    return true;
}

bool AdoRecordset::setFilter(const QString& filter)
{
    AdoRecordsetState& s = *m_state;
    if (!beginReposition(*this, s)) return false;
    AdoCriteria c;
    if (!filter.trimmed().isEmpty()
        && !c.parse(filter, s.fields, [&s](const QString& n) { return s.lookup(n); }, false)) {
        s.error = c.errorDescription();
        return false;
    }
    s.filter = c;
    s.filterText = filter.trimmed();
    s.rebuildView();
    return true;
}

QString AdoRecordset::filter() const { return m_state->filterText; }

bool AdoRecordset::setSort(const QString& sort)
{
    AdoRecordsetState& s = *m_state;
    if (!beginReposition(*this, s)) return false;
    QList<AdoCriteria::SortKey> keys;
    if (!AdoCriteria::parseSort(sort, [&s](const QString& n) { return s.lookup(n); }, keys, s.error))
        return false;
    s.sortKeys = keys;
    s.sortText = sort.trimmed();
    s.rebuildView();
    return true;
}

QString AdoRecordset::sort() const { return m_state->sortText; }

bool AdoRecordset::resync(int affectRecords, int)
{
    AdoRecordsetState& s = *m_state;
    s.error.clear();
    if (!s.open) { s.error = QString::fromLatin1(kNotOpen); return false; }
    if (!s.writesToSource() || s.keyFields.isEmpty()) {
        s.error = QStringLiteral("Insufficient key column information for updating or refreshing.");
        return false;
    }
    if (affectRecords != adAffectCurrent) {
        for (const AdoRowPtr& r : s.rows) {
            bool found = false;
            if (!s.reread(*r, &found)) return false;
        }
        return true;
    }
    if (!s.onRow()) { s.error = QString::fromLatin1(kNoCurrentRecord); return false; }
    AdoRow copy = *s.current();
    bool found = false;
    if (!s.reread(copy, &found)) return false;
    if (!found) {
        s.error = QStringLiteral("Key value for this row was changed or deleted at the data store. The local row is now deleted.");
        return false;
    }
    s.current()->values = copy.values;
    s.editMode = adEditNone;
    return true;
}

bool AdoRecordset::requery()
{
    AdoRecordsetState& s = *m_state;
    if (!s.open) { s.error = QString::fromLatin1(kNotOpen); return false; }
    if (!s.connection) { s.error = QStringLiteral("A recordset without a connection cannot be read again."); return false; }
    const QString filter = s.filterText, sort = s.sortText;
    const AdoConnectionPtr connection = s.connection;
    const QString source = s.source;
    const int options = s.options;
    const QVariantList values = s.sourceValues;
    if (!open(source, connection, s.cursorType, s.lockType, options, values, s.userText))
        return false;
    if (!sort.isEmpty()) setSort(sort);
    if (!filter.isEmpty()) setFilter(filter);
    return true;
}

int AdoRecordset::fieldCount() const { return m_state->fields.size(); }

AdoField AdoRecordset::field(int index) const
{
    if (index < 0 || index >= m_state->fields.size()) return AdoField();
    return AdoField(m_state, index);
}

AdoField AdoRecordset::field(const QString& name) const { return field(m_state->lookup(name)); }
int AdoRecordset::fieldIndex(const QString& name) const { return m_state->lookup(name); }
QList<AdoFieldInfo> AdoRecordset::fieldInfos() const { return m_state->fields; }
QVariant AdoRecordset::value(const QString& name) const { return field(name).value(); }
QVariant AdoRecordset::value(int index) const { return field(index).value(); }

int AdoRecordset::editMode() const { return m_state->editMode; }

bool AdoRecordset::isUpdatable() const
{
    const AdoRecordsetState& s = *m_state;
    if (!s.open || s.lockType == adLockReadOnly) return false;
    if (!s.connection) return true;
    return !s.updateTable.isEmpty() && !s.connection->isReadOnly();
}

bool AdoRecordset::addNew()
{
    AdoRecordsetState& s = *m_state;
    s.error.clear();
    if (!s.open) { s.error = QString::fromLatin1(kNotOpen); return false; }
    if (!isUpdatable()) { s.error = QString::fromLatin1(kNotUpdatable); return false; }
    if (!commitPending(*this, s)) return false;
    s.pending = QVector<QVariant>(s.fields.size(), nullValue());
    s.changed = QVector<bool>(s.fields.size(), false);
    s.editMode = adEditAdd;
    return true;
}

bool AdoRecordset::update()
{
    AdoRecordsetState& s = *m_state;
    s.error.clear();
    if (!s.open) { s.error = QString::fromLatin1(kNotOpen); return false; }
    if (s.editMode == adEditNone) return true;
    QVector<QVariant> values = s.pending;
    if (s.editMode == adEditAdd) {
        if (s.writesToSource() && !s.writeInsert(values))
            return false;
        auto row = std::make_shared<AdoRow>();
        row->id = s.nextId++;
        row->values = values;
        s.rows.push_back(row);
        s.view.push_back(row);
        s.pos = int(s.view.size()) - 1;
        s.currentDeleted = false;
    } else {
        AdoRow* row = s.current();
        if (!row) { s.error = QString::fromLatin1(kNoCurrentRecord); return false; }
        if (s.writesToSource() && !s.writeUpdate(*row, values))
            return false;
        row->values = values;
    }
    s.editMode = adEditNone;
    s.pending.clear();
    s.changed.clear();
    return true;
}

bool AdoRecordset::cancelUpdate()
{
    AdoRecordsetState& s = *m_state;
    s.editMode = adEditNone;
    s.pending.clear();
    s.changed.clear();
    return true;
}

bool AdoRecordset::deleteCurrent(int)
{
    AdoRecordsetState& s = *m_state;
    s.error.clear();
    if (!s.open) { s.error = QString::fromLatin1(kNotOpen); return false; }
    if (!isUpdatable()) { s.error = QString::fromLatin1(kNotUpdatable); return false; }
    if (s.editMode == adEditAdd) { cancelUpdate(); return true; }
    if (!s.onRow()) { s.error = QString::fromLatin1(kNoCurrentRecord); return false; }
    AdoRowPtr row = s.view[size_t(s.pos)];
    if (s.writesToSource() && !s.writeDelete(*row))
        return false;
    s.editMode = adEditNone;
    s.view.erase(s.view.begin() + s.pos);
    s.rows.erase(std::remove(s.rows.begin(), s.rows.end(), row), s.rows.end());
    s.currentDeleted = true;
    return true;
}

QString AdoRecordset::errorDescription() const { return m_state->error; }
void AdoRecordset::clearError() { m_state->error.clear(); }
