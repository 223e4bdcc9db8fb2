#include "platform/recordset/AdoRecordset.h"

#include "platform/recordset/AdoCatalog.h"
#include "platform/recordset/AdoColumnOrigin.h"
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
#include <cmath>
#include <unordered_set>
#include <vector>

using namespace Ado;

namespace {

const char* kNoCurrentRecord = "Either BOF or EOF is True, or the current record has been deleted. "
                               "Requested operation requires a current record.";
const char* kNotOpen = "Operation is not allowed when the object is closed.";
const char* kNotUpdatable = "Current Recordset does not support updating. This may be a limitation of the "
                            "provider, or of the selected locktype.";
const char* kRowNotFound = "Row cannot be located for updating. Some values may have been changed since it was last read.";
const char* kTooManyRows = "Key column information is insufficient or incorrect. Too many rows were affected by update.";

// The rows held: each row a slot whose values stand together in one of a few large blocks, with
// its bookmark. A row taken out leaves its slot empty (bookmark 0), so that the slots of the
// others, which the view holds, stay. Copies share the blocks: a copy is only kept to be put back.
class AdoRowStore
{
public:
    void reset(int width)
    {
        m_width = width;
        m_blocks.clear();
        m_slots.clear();
        m_ids.clear();
        m_free = 0;
    }
    int width() const { return m_width; }
    int slotCount() const { return int(m_slots.size()); }
    bool isLive(int slot) const { return m_ids[size_t(slot)] != 0; }
    int id(int slot) const { return m_ids[size_t(slot)]; }
    QVariant* values(int slot) const { return m_slots[size_t(slot)]; }
    // A new slot with null values, at the end.
    int append(int id)
    {
        if (m_free == 0) {
            // Blocks grow with the rows, so that few rows take little room and many few blocks.
            m_free = std::clamp(slotCount(), 16, 16384);
            m_blocks.emplace_back(new QVariant[size_t(m_free) * size_t(std::max(m_width, 1))]);
            m_next = m_blocks.back().get();
        }
        m_slots.push_back(m_next);
        m_next += std::max(m_width, 1);
        --m_free;
        m_ids.push_back(id);
        return slotCount() - 1;
    }
    void remove(int slot)
    {
        m_ids[size_t(slot)] = 0;
        QVariant* v = values(slot);
        for (int i = 0; i < m_width; ++i)
            v[i] = QVariant();
    }

private:
    int m_width = 0;
    std::vector<std::shared_ptr<QVariant[]>> m_blocks;
    std::vector<QVariant*> m_slots;
    std::vector<int> m_ids;
    QVariant* m_next = nullptr;
    int m_free = 0;
};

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
    const int id = v.metaType().id();
    const bool whole = id == QMetaType::Int || id == QMetaType::UInt || id == QMetaType::LongLong || id == QMetaType::ULongLong
                       || id == QMetaType::Short || id == QMetaType::UShort || id == QMetaType::Char || id == QMetaType::UChar
                       || id == QMetaType::Long || id == QMetaType::ULong;
    if (isDecimalType(t)) {
        // Exact decimals keep every digit of their text and of a whole number; no double between.
        if (AdoDialect::isExactDecimalType(t) && id == QMetaType::QString) {
            const QVariant exact = exactDecimal(v.toString());
            *ok = exact.isValid();
            return exact;
        }
        if (AdoDialect::isExactDecimalType(t) && whole)
            return v.toLongLong();
        bool numOk = false;
        const double d = id == QMetaType::QString ? v.toString().trimmed().toDouble(&numOk) : v.toDouble(&numOk);
        *ok = numOk;
        return d;
    }
    if (isNumericType(t)) {
        // Whole numbers stay whole: a double holds only 53 bits of a 64-bit value.
        bool numOk = false;
        qlonglong n = 0;
        if (whole) {
            n = v.toLongLong(&numOk);
        } else if (id == QMetaType::Bool) {
            n = v.toBool() ? -1 : 0;
            numOk = true;
        } else {
            if (id == QMetaType::QString)
                n = v.toString().trimmed().toLongLong(&numOk);
            if (!numOk) {
                const double d = id == QMetaType::QString ? v.toString().trimmed().toDouble(&numOk) : v.toDouble(&numOk);
                numOk = numOk && std::fabs(d) < 9.2e18;
                n = numOk ? qRound64(d) : 0;
            }
        }
        *ok = numOk;
        if (t == adBigInt || t == adUnsignedInt || t == adUnsignedBigInt || n != qlonglong(int(n))) return n;
        return int(n);
    }
    return v;
}

// The items of a select list between SELECT and the top-level FROM, split at top-level commas;
// empty when the text is no plain select.
QStringList selectListItems(const QString& sql)
{
    QStringList items;
    int i = 0;
    const int n = int(sql.size());
    while (i < n && sql.at(i).isSpace()) ++i;
    if (sql.mid(i, 6).compare(QLatin1String("SELECT"), Qt::CaseInsensitive) != 0 || (i + 6 < n && sql.at(i + 6).isLetterOrNumber()))
        return items;
    i += 6;
    int depth = 0, start = i;
    while (i < n) {
        const QChar c = sql.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('[') || c == QLatin1Char('`')) { i = skipQuoted(sql, i); continue; }
        if (c == QLatin1Char('-') && i + 1 < n && sql.at(i + 1) == QLatin1Char('-')) {
            while (i < n && sql.at(i) != QLatin1Char('\n')) ++i;
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && sql.at(i + 1) == QLatin1Char('*')) {
            const int end = sql.indexOf(QStringLiteral("*/"), i + 2);
            i = end < 0 ? n : end + 2;
            continue;
        }
        if (c == QLatin1Char('(')) ++depth;
        else if (c == QLatin1Char(')')) --depth;
        else if (depth == 0 && c == QLatin1Char(',')) { items << sql.mid(start, i - start).trimmed(); start = i + 1; }
        else if (depth == 0 && (c == QLatin1Char('F') || c == QLatin1Char('f')) && !sql.at(i - 1).isLetterOrNumber()
                 && sql.mid(i, 4).compare(QLatin1String("FROM"), Qt::CaseInsensitive) == 0
                 && (i + 4 >= n || !(sql.at(i + 4).isLetterOrNumber() || sql.at(i + 4) == QLatin1Char('_')))) {
            items << sql.mid(start, i - start).trimmed();
            return items;
        }
        ++i;
    }
    return QStringList();
}

// The column a select item names when it is a plain column ("Name", t."Name", [Name]): its name;
// "*" for all columns; empty for an expression or an aliased column.
QString plainColumnOfItem(const QString& item)
{
    if (item == QLatin1String("*"))
        return item;
    QString last;
    int i = 0;
    const int n = int(item.size());
    while (true) {
        if (i >= n) return QString();
        const QChar c = item.at(i);
        if (c == QLatin1Char('"') || c == QLatin1Char('[') || c == QLatin1Char('`')) {
            const int end = skipQuoted(item, i);
            const QChar q = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            last = item.mid(i + 1, end - i - 2);
            if (q != QLatin1Char(']')) last.replace(QString(q) + q, QString(q));
            i = end;
        } else if (c == QLatin1Char('*') && i == n - 1 && i > 0) {
            return QStringLiteral("*");
        } else if (c.isLetter() || c == QLatin1Char('_')) {
            const int start = i;
            while (i < n && (item.at(i).isLetterOrNumber() || item.at(i) == QLatin1Char('_') || item.at(i) == QLatin1Char('$'))) ++i;
            last = item.mid(start, i - start);
        } else {
            return QString();
        }
        if (i == n) return last;
        if (item.at(i) != QLatin1Char('.')) return QString();
        ++i;
    }
}

// The table a recordset writes back to, as the catalogue names it, with what the catalogue
// says of it; no name when the source reads no single existing table.
struct UpdateTable
{
    QString name;
    QHash<QString, AdoColumnInfo> columns;   // by lower-case name
    QStringList primaryKey;
    bool isView = false;
    quint32 oid = 0;                         // PostgreSQL's object id of the table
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
    // Names as callers spell them, found before: a table fill asks for the same few names for
    // every row, and folding each one's case every time costs more than the read.
    mutable QHash<QString, int> spelledIndex;
    // The very name objects a fill passes for each row, found by the address of their text
    // without hashing it: a text held here cannot be freed and its address reused meanwhile.
    static constexpr int kHeldNames = 16;
    mutable QList<QPair<QString, int>> heldNames;
    // The fields of a kept statement's rows, described on its first run and taken by the next runs
    // while the driver describes the columns the same way, with the names found on them; kept with
    // the connection's table descriptions and forgotten with them.
    struct ResultShape
    {
        QSqlRecord driverRecord;
        QList<AdoFieldInfo> fields;
        QHash<QString, int> fieldIndex;
        QList<int> keyFields;
        QHash<QString, int> spelledIndex;
        QList<QPair<QString, int>> heldNames;
    };
    // The shape the fields were taken from or kept as, while they stay the same.
    std::shared_ptr<ResultShape> shape;
    void forgetSpellings()
    {
        spelledIndex.clear();
        heldNames.clear();
        shape.reset();
    }
    // The re-read of one row, prepared once while its text stays the same: a print run moves
    // through every record and re-reads each.
    // A copy of the state prepares its own.
    struct KeptQuery
    {
        std::unique_ptr<QSqlQuery> query;
        QString sql;
        KeptQuery() = default;
        KeptQuery(const KeptQuery&) {}
        KeptQuery& operator=(const KeptQuery&)
        {
            query.reset();
            sql.clear();
            return *this;
        }
    };
    KeptQuery keptReread;
    // The re-read's statement text and what it was made from: reading record after record, the
    // same text serves until the table, its quoting, the columns or the keys' Nulls change.
    struct RereadText
    {
        QString prefix, suffix, table;
        QStringList columns;
        QList<int> keys;
        QList<bool> nullKeys;
        QString sql;
    };
    RereadText rereadText;
    AdoRowStore rows;
    std::vector<int> view;   // slots of the rows shown, in order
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
    // Equality Find on a text column: the view's positions by the value case-folded, built on
    // the first such Find and kept until the rows or the view change. Not usable (and not built
    // again) when the column holds values other than text.
    int findIndexField = -1;
    bool findIndexUsable = false;
    QHash<QString, std::vector<int>> findIndex;
    // The last Find's criteria as parsed, with its text-equality key folded: a Find repeated in a
    // loop parses once. It depends on the fields alone and goes when they change.
    QString findText;
    AdoCriteria findCriteria;
    int findEqualityField = -1;
    QString findEqualityKey;

    void forgetFindCriteria()
    {
        findText.clear();
        findCriteria = AdoCriteria();
        findEqualityField = -1;
        findEqualityKey.clear();
    }

    void dropFindIndex()
    {
        findIndexField = -1;
        findIndexUsable = false;
        findIndex.clear();
    }

    // The positions that may match an equality on the field, ascending; null when every row
    // has to be looked at.
    const std::vector<int>* findCandidates(int field, const QString& foldedLiteral)
    {
        if (findIndexField != field) {
            dropFindIndex();
            findIndexField = field;
            findIndexUsable = true;
            for (int i = 0; i < int(view.size()); ++i) {
                const QVariant& v = rows.values(view[size_t(i)])[field];
                if (!v.isValid() || isNullVariant(v))
                    continue;
                if (v.metaType().id() != QMetaType::QString) {
                    findIndexUsable = false;
                    findIndex.clear();
                    break;
                }
                findIndex[static_cast<const QString*>(v.constData())->toCaseFolded()].push_back(i);
            }
        }
        if (!findIndexUsable)
            return nullptr;
        static const std::vector<int> none;
        const auto it = findIndex.constFind(foldedLiteral);
        return it == findIndex.constEnd() ? &none : &*it;
    }

    // The values of the row at the position; none off the rows.
    QVariant* current() const
    {
        if (pos >= 0 && pos < int(view.size()))
            return rows.values(view[size_t(pos)]);
        return nullptr;
    }
    int currentId() const { return pos >= 0 && pos < int(view.size()) ? rows.id(view[size_t(pos)]) : 0; }
    bool onRow() const { return current() && !currentDeleted; }
    QVector<QVariant> copyOf(const QVariant* row) const { return QVector<QVariant>(row, row + fields.size()); }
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
    static bool holds(const QList<QPair<QString, int>>& names, const QString& name, int* index = nullptr)
    {
        for (const auto& [held, at] : names)
            if (held.constData() == name.constData() && held.size() == name.size()) {
                if (index)
                    *index = at;
                return true;
            }
        return false;
    }
    int lookup(const QString& name) const
    {
        int index = -1;
        if (holds(heldNames, name, &index))
            return index;
        if (const auto it = spelledIndex.constFind(name); it != spelledIndex.cend()) {
            index = *it;
        } else {
            index = fieldIndex.value(name.toLower(), -1);
            if (index >= 0) {
                spelledIndex.insert(name, index);
                // The next run of the statement finds the name without folding it.
                if (shape)
                    shape->spelledIndex.insert(name, index);
            }
        }
        if (index >= 0 && !name.isEmpty() && heldNames.size() < kHeldNames) {
            heldNames.append({name, index});
            if (shape && shape->heldNames.size() < kHeldNames && !holds(shape->heldNames, name))
                shape->heldNames.append({name, index});
        }
        return index;
    }
    bool writesToSource() const { return connection && !updateTable.isEmpty(); }

    void indexFields()
    {
        fieldIndex.clear();
        forgetSpellings();
        for (int i = 0; i < fields.size(); ++i)
            if (!fieldIndex.contains(fields.at(i).name.toLower()))
                fieldIndex.insert(fields.at(i).name.toLower(), i);
    }

    void rebuildView()
    {
        dropFindIndex();
        view.clear();
        view.reserve(size_t(rows.slotCount()));
        for (int slot = 0; slot < rows.slotCount(); ++slot)
            if (rows.isLive(slot) && (filter.isEmpty() || filter.matches(rows.values(slot))))
                view.push_back(slot);
        if (!sortKeys.isEmpty()) {
            const auto keys = sortKeys;
            const auto& fs = fields;
            const AdoRowStore& store = rows;
            std::stable_sort(view.begin(), view.end(), [&keys, &fs, &store](int a, int b) {
                for (const AdoCriteria::SortKey& k : keys) {
                    const int c = AdoCriteria::compareValues(store.values(a)[k.field], store.values(b)[k.field], fs.at(k.field).type);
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

    // Kept with the connection's table descriptions, by the source, and forgotten with them.
    UpdateTable resolveUpdateTable() const
    {
        const QString key = (readsWholeTable() ? QStringLiteral("update table:1:") : QStringLiteral("update table:0:"))
                            + (updateTableGiven ? u'=' + updateTable : source);
        if (const auto& kept = connection->tableDescriptions()) {
            const auto it = kept->derived.constFind(key);
            if (it != kept->derived.constEnd())
                return *std::static_pointer_cast<UpdateTable>(*it);
        }
        UpdateTable table = describeUpdateTable();
        if (const auto& kept = connection->tableDescriptions())
            kept->derived.insert(key, std::make_shared<UpdateTable>(table));
        return table;
    }

    UpdateTable describeUpdateTable() const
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
        identifyUpdateTable(table);
        return table;
    }

    // What the engine's own column metadata is checked against: PostgreSQL's object id of the
    // table, and whether the name is a view (whose columns the engine traces to its tables).
    void identifyUpdateTable(UpdateTable& table) const
    {
        AdoCatalog catalog(connection);
        const AdoTableDescriptions::Kind kind = catalog.tableKind(table.name);
        table.isView = kind.isView;
        table.oid = kind.oid;
    }

    // The update table's column each result column is, by the name it stands under in the table;
    // empty for a column that is not one (computed, aliased from another, of another table). The
    // driver's metadata says where it can; elsewhere only a plain column of the select list counts,
    // so that an alias never writes to the column whose name it borrows.
    QStringList baseColumnsOf(const QSqlQuery& q, const QSqlRecord& rec, const UpdateTable& table) const
    {
        const int n = rec.count();
        QStringList bases;
        if (table.name.isEmpty()) {
            for (int i = 0; i < n; ++i) bases << QString();
            return bases;
        }
        const auto byName = [&table](const QString& name) {
            const auto it = table.columns.constFind(name.toLower());
            return it == table.columns.constEnd() ? QString() : it->name;
        };
        QList<AdoColumnOrigin> origins;
        if (!readsWholeTable() && !table.isView && readColumnOrigins(q, origins)) {
            QHash<int, QString> byNumber;
            for (const AdoColumnInfo& c : table.columns) byNumber.insert(c.ordinal, c.name);
            for (const AdoColumnOrigin& o : origins) {
                if (connection->engine() == Engine::PostgreSQL)
                    bases << (o.tableOid != 0 && o.tableOid == table.oid ? byNumber.value(o.columnNumber) : QString());
                else
                    bases << (o.isBaseColumn() && o.table.compare(table.name, Qt::CaseInsensitive) == 0 ? byName(o.column) : QString());
            }
            return bases;
        }
        const QStringList items = readsWholeTable() ? QStringList{QStringLiteral("*")} : selectListItems(source);
        QStringList plain;
        for (const QString& item : items) plain << plainColumnOfItem(item);
        const int stars = int(plain.count(QStringLiteral("*")));
        // A lone "*" is the table's columns under their own names; beside other items it stands
        // for what the others leave.
        const int starWidth = n - (int(plain.size()) - stars);
        if (plain.isEmpty() || stars > 1 || (stars == 0 && plain.size() != n) || starWidth < 0) {
            for (int i = 0; i < n; ++i) bases << QString();
            return bases;
        }
        for (const QString& p : plain) {
            if (p == QLatin1String("*")) {
                for (int k = 0; k < starWidth; ++k) bases << byName(rec.fieldName(int(bases.size())));
            } else {
                bases << byName(p);
            }
        }
        return bases;
    }

    // A text with values is prepared once on the connection and kept (a lookup runs it again
    // and again); kept is the statement the rows come from then.
    bool runSource(QSqlQuery& q, std::shared_ptr<QSqlQuery>& kept)
    {
        const QString sql = readsWholeTable() ? QStringLiteral("SELECT * FROM ") + dialect.quoteIdentifier(source) : source;
        q.setForwardOnly(true);
        bool ok;
        if (sourceValues.isEmpty()) {
            ok = q.exec(sql);
        } else {
            QVariantList binds;
            for (const QVariant& v : sourceValues)
                binds << dialect.toDriverValue(v, -1);
            if (!checkBindable(binds))
                return false;
            kept = AdoCatalog(connection).preparedQuery(sql);
            if (kept) {
                for (int i = 0; i < binds.size(); ++i)
                    kept->bindValue(i, binds.at(i));
                if (kept->exec())
                    return true;
                error = kept->lastError().text();
                kept->finish();
                return false;
            }
            ok = q.prepare(sql);
            for (int i = 0; ok && i < binds.size(); ++i)
                q.bindValue(i, binds.at(i));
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
    void describeFields(const QSqlRecord& rec, const UpdateTable& table, const QStringList& bases)
    {
        forgetFindCriteria();
        fields.clear();
        const bool writable = lockType != adLockReadOnly && !table.name.isEmpty();
        for (int i = 0; i < rec.count(); ++i) {
            const QSqlField qf = rec.field(i);
            AdoFieldInfo f;
            f.name = qf.name();
            const auto it = bases.at(i).isEmpty() ? table.columns.constEnd() : table.columns.constFind(bases.at(i).toLower());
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

    QString resultShapeKey() const
    {
        return QStringLiteral("result shape:") + QChar(readsWholeTable() ? u'1' : u'0') + u':'
               + QChar(lockType != adLockReadOnly ? u'1' : u'0') + u':' + (updateTableGiven ? u'=' + updateTable : QString())
               + u'\n' + source;
    }

    // The shapes of the connection's kept statements, by their key; as few as the statements kept.
    using ResultShapes = QHash<QString, std::shared_ptr<ResultShape>>;
    static constexpr int kKeptShapes = 64;

    std::shared_ptr<ResultShapes> keptShapes() const
    {
        const auto& kept = connection->tableDescriptions();
        if (!kept)
            return nullptr;
        auto& slot = kept->derived[QStringLiteral("result shapes")];
        if (!slot)
            slot = std::make_shared<ResultShapes>();
        return std::static_pointer_cast<ResultShapes>(slot);
    }

    void describeResult(const QSqlQuery& q, const UpdateTable& table, bool keep)
    {
        const std::shared_ptr<ResultShapes> shapes = keep ? keptShapes() : nullptr;
        const QString key = shapes ? resultShapeKey() : QString();
        const QSqlRecord driverRecord = shapes ? q.record() : QSqlRecord();
        if (shapes) {
            const auto it = shapes->constFind(key);
            if (it != shapes->constEnd() && (*it)->driverRecord == driverRecord) {
                forgetFindCriteria();
                fields = (*it)->fields;
                fieldIndex = (*it)->fieldIndex;
                keyFields = (*it)->keyFields;
                spelledIndex = (*it)->spelledIndex;
                heldNames = (*it)->heldNames;
                shape = *it;
                return;
            }
        }
        const QSqlRecord record = AdoNative::resultRecord(q);
        describeFields(record, table, baseColumnsOf(q, record, table));
        chooseKeyFields(table.primaryKey);
        if (!shapes)
            return;
        if (shapes->size() >= kKeptShapes && !shapes->contains(key))
            shapes->clear();
        shape = std::make_shared<ResultShape>(ResultShape{driverRecord, fields, fieldIndex, keyFields, {}, {}});
        shapes->insert(key, shape);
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

    // How a column's driver values become held values, chosen once per column before the rows
    // are read: the common kinds the driver already gives right pass through, the rest go
    // through the dialect (the same rules, value by value).
    enum class Pass { Dialect, Date, Text, Boolean, AsGiven, Narrow, Wide };

    static Pass passOf(int type)
    {
        using namespace AdoTypeUtilities;
        if (isDateType(type)) return Pass::Date;
        if (isBooleanType(type)) return Pass::Boolean;
        if (isBinaryType(type)) return Pass::Dialect;
        if (isDecimalType(type)) return Pass::AsGiven;
        if (isNumericType(type)) {
            if (type == adInteger || type == adSmallInt || type == adTinyInt || type == adUnsignedTinyInt || type == adUnsignedSmallInt)
                return Pass::Narrow;
            return Pass::Wide;
        }
        if (isTextType(type)) return Pass::Text;
        return Pass::Dialect;
    }

    QVariant held(QVariant&& v, Pass pass, int type) const
    {
        if (v.isNull())
            return nullValue();
        const int id = v.metaType().id();
        switch (pass) {
        case Pass::Date:
            // Dates stored as text are converted when read: a local date costs a time-zone lookup.
            if (id == QMetaType::QString) return std::move(v);
            break;
        case Pass::Text:
            if (id == QMetaType::QString) return std::move(v);
            break;
        case Pass::Boolean:
            if (id == QMetaType::LongLong) return QVariant(*static_cast<const qlonglong*>(v.constData()) != 0);
            if (id == QMetaType::Int) return QVariant(*static_cast<const int*>(v.constData()) != 0);
            break;
        case Pass::AsGiven:
            if (id != QMetaType::QString) return std::move(v);
            break;
        case Pass::Narrow:
            if (id == QMetaType::LongLong) {
                const qlonglong n = *static_cast<const qlonglong*>(v.constData());
                return n == qlonglong(int(n)) ? QVariant(int(n)) : std::move(v);
            }
            break;
        case Pass::Wide:
            if (id == QMetaType::LongLong) return std::move(v);
            break;
        case Pass::Dialect:
            break;
        }
        return dialect.fromDriverValue(v, type);
    }

    bool loadRows(QSqlQuery& q)
    {
        const int n = fields.size();
        QVector<int> types(n);
        QVector<Pass> passes(n);
        for (int i = 0; i < n; ++i) {
            types[i] = fields.at(i).type;
            passes[i] = passOf(types[i]);
        }
        dropFindIndex();
        rows.reset(n);
        while (q.next()) {
            QVariant* out = rows.values(rows.append(nextId++));
            for (int i = 0; i < n; ++i)
                out[i] = held(q.value(i), passes[i], types[i]);
        }
        if (q.lastError().isValid()) {
            error = q.lastError().text();
            rows.reset(n);
            return false;
        }
        return true;
    }

    // ---- writing back

    // "column = ?" for a value as it was read, or "column IS NULL": a Null is matched as Null.
    QString matchValue(const AdoFieldInfo& f, const QVariant& v, QVariantList& binds) const
    {
        const QString col = dialect.quoteIdentifier(f.baseColumn);
        if (!v.isValid() || isNullVariant(v))
            return col + QStringLiteral(" IS NULL");
        binds << matchedValue(f, v);
        return col + QStringLiteral(" = ?");
    }

    // What "column = ?" binds for a value that is not Null.
    QVariant matchedValue(const AdoFieldInfo& f, const QVariant& v) const
    {
        // A date still held as the text it was stored as is matched as that text.
        const bool storedText = v.metaType().id() == QMetaType::QString && AdoTypeUtilities::isDateType(f.type);
        return storedText ? v : dialect.toDriverValue(v, f.type);
    }

    QString keyWhere(const QVariant* row, QVariantList& binds) const
    {
        QStringList parts;
        for (int k : keyFields)
            parts << matchValue(fields.at(k), row[k], binds);
        return parts.join(QStringLiteral(" AND "));
    }

    // Whether a column's value as read can be compared at the source: a single-precision value
    // reads back as decimal text that is not the stored binary value, and long values are not
    // compared (ODBC sources may not compare long text at all).
    bool comparesAtSource(const AdoFieldInfo& f) const
    {
        if (f.type == adSingle)
            return false;
        if (AdoTypeUtilities::isLongTextType(f.type))
            return connection->engine() != Engine::ODBC;
        return AdoTypeUtilities::isRecordMatchingType(f.type);
    }

    // The values as read of the columns an update changes: a row that another user changed in
    // them since it was read no longer matches, and the update is a conflict, not an overwrite.
    QString unchangedWhere(const QVariant* row, QVariantList& binds) const
    {
        QStringList parts;
        for (int i = 0; i < fields.size(); ++i)
            if (changed.at(i) && !fields.at(i).baseColumn.isEmpty() && !keyFields.contains(i) && comparesAtSource(fields.at(i)))
                parts << matchValue(fields.at(i), row[i], binds);
        return parts.join(QStringLiteral(" AND "));
    }

    // A value the engine cannot take, said before the statement runs.
    bool checkBindable(const QVariantList& binds)
    {
        for (const QVariant& v : binds) {
            const QString problem = dialect.bindError(v);
            if (!problem.isEmpty()) {
                error = problem;
                return false;
            }
        }
        return true;
    }

    QString baseColumnList() const
    {
        QStringList cols;
        for (const AdoFieldInfo& f : fields)
            if (!f.baseColumn.isEmpty())
                cols << dialect.quoteIdentifier(f.baseColumn);
        return cols.join(QStringLiteral(", "));
    }

    // The statement that reads the row of the given key values again (as keyWhere matches them),
    // its values added to binds.
    QString rereadSql(const QVariant* row, QVariantList& binds)
    {
        QList<bool> nullKeys;
        nullKeys.reserve(keyFields.size());
        for (int k : keyFields) {
            const QVariant& v = row[k];
            nullKeys << (!v.isValid() || isNullVariant(v));
        }
        RereadText& t = rereadText;
        bool same = !t.sql.isEmpty() && t.prefix == dialect.identifierPrefix() && t.suffix == dialect.identifierSuffix()
            && t.table == updateTable && t.keys == keyFields && t.nullKeys == nullKeys;
        qsizetype column = 0;
        for (int i = 0; same && i < fields.size(); ++i)
            if (!fields.at(i).baseColumn.isEmpty())
                same = column < t.columns.size() && t.columns.at(column++) == fields.at(i).baseColumn;
        if (same && column == t.columns.size()) {
            for (qsizetype i = 0; i < keyFields.size(); ++i)
                if (!nullKeys.at(i))
                    binds << matchedValue(fields.at(keyFields.at(i)), row[keyFields.at(i)]);
            return t.sql;
        }
        t.sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                    .arg(baseColumnList(), dialect.quoteIdentifier(updateTable), keyWhere(row, binds));
        t.prefix = dialect.identifierPrefix();
        t.suffix = dialect.identifierSuffix();
        t.table = updateTable;
        t.keys = keyFields;
        t.nullKeys = std::move(nullKeys);
        t.columns.clear();
        for (const AdoFieldInfo& f : fields)
            if (!f.baseColumn.isEmpty())
                t.columns << f.baseColumn;
        return t.sql;
    }

    // Reads the row of the given key values again; false when it is gone.
    bool reread(QVariant* row, bool* found)
    {
        *found = false;
        dropFindIndex();
        if (!writesToSource() || keyFields.isEmpty())
            return true;
        QVariantList binds;
        const QString sql = rereadSql(row, binds);
        // A statement kept from before may have gone stale (the connection reopened, the table
        // changed): it is then prepared afresh once.
        for (bool kept = keptReread.query && keptReread.sql == sql;; kept = false) {
            if (!kept) {
                dropReread();
                auto fresh = std::make_unique<QSqlQuery>(connection->database());
                fresh->setForwardOnly(true);
                if (!fresh->prepare(sql)) {
                    error = fresh->lastError().text();
                    return false;
                }
                keptReread.query = std::move(fresh);
                keptReread.sql = sql;
            }
            QSqlQuery& q = *keptReread.query;
            for (int i = 0; i < binds.size(); ++i)
                q.bindValue(i, binds.at(i));
            if (!q.exec()) {
                if (kept)
                    continue;
                error = q.lastError().text();
                dropReread();
                return false;
            }
            if (q.next()) {
                int col = 0;
                for (int i = 0; i < fields.size(); ++i)
                    if (!fields.at(i).baseColumn.isEmpty())
                        row[i] = heldValue(q.value(col++), fields.at(i).type);
                *found = true;
            }
            // Reset, so the kept statement holds no read lock between re-reads.
            q.finish();
            return true;
        }
    }

    void dropReread()
    {
        keptReread.query.reset();
        keptReread.sql.clear();
    }

    // An insert; q keeps what it returns (the generated key).
    bool execInsert(const QString& sql, const QVariantList& binds, QSqlQuery& q)
    {
        if (!checkBindable(binds))
            return false;
        bool ok = q.prepare(sql);
        for (int i = 0; ok && i < binds.size(); ++i)
            q.bindValue(i, binds.at(i));
        if (ok)
            ok = q.exec();
        if (!ok)
            error = q.lastError().text();
        return ok;
    }

    // How many rows the criteria of a write match; -1 when they cannot be counted.
    int countMatches(const QString& where, const QVariantList& binds)
    {
        QSqlQuery q(connection->database());
        q.setForwardOnly(true);
        bool ok = q.prepare(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(dialect.quoteIdentifier(updateTable), where));
        for (int i = 0; ok && i < binds.size(); ++i)
            q.bindValue(i, binds.at(i));
        if (!ok || !q.exec() || !q.next()) {
            error = q.lastError().text();
            return -1;
        }
        return q.value(0).toInt();
    }

    // An update or delete of the one row its criteria name; it changes no other. Where the engine
    // can undo it, it runs in a transaction of its own, or in a savepoint inside the caller's, and
    // is undone when it touched any other number of rows. ODBC offers no savepoint everywhere: the
    // rows the criteria match are counted first there.
    bool execRowWrite(const QString& sql, const QVariantList& binds, const QString& where, const QVariantList& whereBinds)
    {
        if (!checkBindable(binds))
            return false;
        const bool odbc = connection->engine() == Engine::ODBC;
        const auto wrongCount = [this](int rows) { error = QString::fromLatin1(rows == 0 ? kRowNotFound : kTooManyRows); };
        if (odbc) {
            const int rows = countMatches(where, whereBinds);
            if (rows < 0)
                return false;
            if (rows != 1) {
                wrongCount(rows);
                return false;
            }
        }
        const bool guarded = !odbc || (!connection->inTransaction() && connection->database().driver()->hasFeature(QSqlDriver::Transactions));
        if (guarded && !connection->beginTrans()) {
            error = connection->errorDescription();
            return false;
        }
        QSqlQuery q(connection->database());
        bool ok = q.prepare(sql);
        for (int i = 0; ok && i < binds.size(); ++i)
            q.bindValue(i, binds.at(i));
        if (ok)
            ok = q.exec();
        if (!ok) {
            error = q.lastError().text();
        } else if (const int rows = q.numRowsAffected(); rows != 1) {
            wrongCount(rows);
            ok = false;
        }
        q.finish();
        if (guarded) {
            if (!ok)
                connection->rollbackTrans();
            else if (!connection->commitTrans()) {
                error = connection->errorDescription();
                ok = false;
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
        if (!execInsert(sql, binds, q))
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
            QVector<QVariant> probe = values;
            bool found = false;
            if (reread(probe.data(), &found) && found)
                values = probe;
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

    bool writeUpdate(const QVariant* original, const QVector<QVariant>& values)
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
        QVariantList whereBinds;
        QString where = keyWhere(original, whereBinds);
        const QString unchanged = unchangedWhere(original, whereBinds);
        if (!unchanged.isEmpty())
            where += QStringLiteral(" AND ") + unchanged;
        return execRowWrite(QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                                .arg(dialect.quoteIdentifier(updateTable), sets.join(QStringLiteral(", ")), where),
                            binds + whereBinds, where, whereBinds);
    }

    bool writeDelete(const QVariant* original)
    {
        if (keyFields.isEmpty()) {
            error = QStringLiteral("Insufficient key column information for updating or refreshing.");
            return false;
        }
        QVariantList binds;
        const QString where = keyWhere(original, binds);
        return execRowWrite(QStringLiteral("DELETE FROM %1 WHERE %2").arg(dialect.quoteIdentifier(updateTable), where), binds,
                            where, binds);
    }

    // Takes rows out of the recordset. The position stays on its row; where the current row goes,
    // the recordset stands where it stood, as after a delete.
    void removeRows(const std::vector<int>& gone)
    {
        if (gone.empty())
            return;
        const std::unordered_set<int> set(gone.begin(), gone.end());
        const bool currentGone = !currentDeleted && current() && set.count(view[size_t(pos)]);
        int before = 0;
        for (int i = 0; i < pos && i < int(view.size()); ++i)
            if (set.count(view[size_t(i)])) ++before;
        const auto isGone = [&set](int slot) { return set.count(slot) > 0; };
        dropFindIndex();
        view.erase(std::remove_if(view.begin(), view.end(), isGone), view.end());
        for (int slot : set)
            rows.remove(slot);
        if (pos >= 0)
            pos -= before;
        if (currentGone) {
            currentDeleted = true;
            editMode = adEditNone;
            pending.clear();
            changed.clear();
        }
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
    return s.readValue(s.current()[m_index], m_index);
}

QVariant AdoField::heldValue() const
{
    if (!isValid())
        return emptyValue();
    const AdoRecordsetState& s = *m_state;
    if (s.editMode != adEditNone)
        return s.pending.at(m_index);
    if (!s.onRow())
        return emptyValue();
    return s.current()[m_index];
}

QVariant AdoField::originalValue() const
{
    if (!isValid() || !m_state->onRow())
        return emptyValue();
    return m_state->readValue(m_state->current()[m_index], m_index);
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
        s.pending = s.copyOf(s.current());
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
    s.dropReread();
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

    QSqlQuery own(connection->database());
    std::shared_ptr<QSqlQuery> kept;
    if (!(s.userText ? s.runGuardedSource(own) : s.runSource(own, kept)))
        return false;
    QSqlQuery& q = kept ? *kept : own;
    s.describeResult(q, table, kept != nullptr);
    const bool loaded = s.loadRows(q);
    // A kept statement lets go of its rows, so that it holds no read open on the table.
    if (kept)
        kept->finish();
    if (!loaded)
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
    m_state->forgetFindCriteria();
    m_state->fields << f;
    // The earlier fields keep their entries; the first field of a name keeps it.
    const QString key = f.name.toLower();
    if (!m_state->fieldIndex.contains(key))
        m_state->fieldIndex.insert(key, int(m_state->fields.size()) - 1);
    m_state->forgetSpellings();
    return true;
}

bool AdoRecordset::openFabricated()
{
    AdoRecordsetState& s = *m_state;
    s.error.clear();
    s.connection.reset();
    s.dropReread();
    s.updateTable.clear();
    s.source.clear();
    s.rows.reset(s.fields.size());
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
    s.dropFindIndex();
    s.rows.reset(0);
    s.view.clear();
    s.pos = -1;
    s.currentDeleted = false;
    s.editMode = adEditNone;
    s.pending.clear();
    s.changed.clear();
    s.dropReread();
    if (!keepFields) {
        s.forgetFindCriteria();
        s.fields.clear();
        s.fieldIndex.clear();
        s.forgetSpellings();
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
    return s.onRow() ? QVariant(s.currentId()) : emptyValue();
}

bool AdoRecordset::setBookmark(const QVariant& bookmark)
{
    AdoRecordsetState& s = *m_state;
    if (!beginReposition(*this, s)) return false;
    bool ok = false;
    const int id = bookmark.toInt(&ok);
    if (ok)
        for (size_t i = 0; i < s.view.size(); ++i)
            if (s.rows.id(s.view[i]) == id) {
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
    if (s.findText.isNull() || s.findText != criteria) {
        AdoCriteria parsed;
        if (!parsed.parse(criteria, s.fields, [&s](const QString& n) { return s.lookup(n); }, true)) {
            s.error = parsed.errorDescription();
            return false;
        }
        s.forgetFindCriteria();
        QString literal;
        if (parsed.isTextEquality(&s.findEqualityField, &literal))
            s.findEqualityKey = literal.toCaseFolded();
        else
            s.findEqualityField = -1;
        s.findCriteria = parsed;
        s.findText = criteria;
    }
    const AdoCriteria& c = s.findCriteria;
    const int size = int(s.view.size());
    int from = s.pos;
    if (start.isValid()) {
        from = -1;
        for (int i = 0; i < size; ++i)
            if (s.rows.id(s.view[size_t(i)]) == start.toInt()) from = i;
        if (from < 0) { s.error = QStringLiteral("The bookmark is invalid."); return false; }
    }
    const int step = searchDirection == adSearchBackward ? -1 : 1;
    if (from < 0) from = step > 0 ? 0 : -1;
    if (from >= size) from = step > 0 ? size : size - 1;
    s.currentDeleted = false;
    // Any skip: the first row looked at is worked out in 64 bits, then clamped to the rows.
    const qint64 first = std::clamp<qint64>(qint64(from) + qint64(skipRecords) * step, -1, size);
    const std::vector<int>* candidates = first >= 0 && first < size && s.findEqualityField >= 0
                                             ? s.findCandidates(s.findEqualityField, s.findEqualityKey)
                                             : nullptr;
    if (candidates) {
        // Each candidate is still tested: the index only narrows the rows looked at.
        if (step > 0) {
            for (auto it = std::lower_bound(candidates->begin(), candidates->end(), int(first)); it != candidates->end(); ++it)
                if (c.matches(s.rows.values(s.view[size_t(*it)]))) {
                    s.pos = *it;
                    return true;
                }
        } else {
            for (auto it = std::upper_bound(candidates->begin(), candidates->end(), int(first)); it != candidates->begin();) {
                --it;
                if (c.matches(s.rows.values(s.view[size_t(*it)]))) {
                    s.pos = *it;
                    return true;
                }
            }
        }
        s.pos = step > 0 ? size : -1;
        return true;
    }
    for (int i = int(first); i >= 0 && i < size; i += step)
        if (c.matches(s.rows.values(s.view[size_t(i)]))) {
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
        // Rows deleted at the source leave the recordset; the others take the stored values.
        std::vector<int> gone;
        for (int slot = 0; slot < s.rows.slotCount(); ++slot) {
            if (!s.rows.isLive(slot))
                continue;
            bool found = false;
            if (!s.reread(s.rows.values(slot), &found)) {
                s.removeRows(gone);
                return false;
            }
            if (!found) gone.push_back(slot);
        }
        s.removeRows(gone);
        return true;
    }
    if (!s.onRow()) { s.error = QString::fromLatin1(kNoCurrentRecord); return false; }
    QVector<QVariant> copy = s.copyOf(s.current());
    bool found = false;
    if (!s.reread(copy.data(), &found)) return false;
    if (!found) {
        s.removeRows({s.view[size_t(s.pos)]});
        s.error = QStringLiteral("Key value for this row was changed or deleted at the data store. The local row is now deleted.");
        return false;
    }
    std::move(copy.begin(), copy.end(), s.current());
    s.dropFindIndex();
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
    // A run that fails leaves the rows, the position, the filter and the order as they were.
    const AdoRecordsetState kept = s;
    if (!open(source, connection, s.cursorType, s.lockType, options, values, s.userText)) {
        const QString error = s.error;
        s = kept;
        s.error = error;
        return false;
    }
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
    s.dropFindIndex();
    if (s.editMode == adEditAdd) {
        if (s.writesToSource() && !s.writeInsert(values))
            return false;
        const int slot = s.rows.append(s.nextId++);
        std::copy(values.cbegin(), values.cend(), s.rows.values(slot));
        s.view.push_back(slot);
        s.pos = int(s.view.size()) - 1;
        s.currentDeleted = false;
    } else {
        QVariant* row = s.current();
        if (!row) { s.error = QString::fromLatin1(kNoCurrentRecord); return false; }
        if (s.writesToSource() && !s.writeUpdate(row, values))
            return false;
        std::copy(values.cbegin(), values.cend(), row);
        // The row takes what the source stored (a column may round or pad a value), so that the
        // next edit's criteria match it.
        if (s.writesToSource() && s.changed.contains(true)) {
            bool found = false;
            QVector<QVariant> stored = values;
            if (s.reread(stored.data(), &found) && found)
                std::move(stored.begin(), stored.end(), row);
        }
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
    const int slot = s.view[size_t(s.pos)];
    if (s.writesToSource() && !s.writeDelete(s.rows.values(slot)))
        return false;
    s.editMode = adEditNone;
    s.dropFindIndex();
    s.view.erase(s.view.begin() + s.pos);
    s.rows.remove(slot);
    s.currentDeleted = true;
    return true;
}

QString AdoRecordset::errorDescription() const { return m_state->error; }
void AdoRecordset::clearError() { m_state->error.clear(); }
