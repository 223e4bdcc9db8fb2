/*
 * Keeps the two groups of comparison columns, stores them as tagged text and uses them to search a
 * table for records that equal a new one. findDuplicates drives the search: it has buildComparison
 * turn the filled slots into a condition with placeholders and a list of values, adds the column
 * list and row limit, then binds and runs it. Both groups keep exactly three slots, because the
 * setters and readObject pass their lists through threeSlots. Column names are compared without
 * regard to case throughout.
 */
#include "tracking/clsDuplicateRecordSettings.h"

#include "base/modCLShare.h"
#include "platform/TaggedTextSerializer.h"
#include "platform/recordset/AdoTypes.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

// Brings a list to exactly three entries: a shorter one is padded with empty strings, and names
// after the third are dropped. Two names give {A, B, empty}; four give the first three.
QStringList clsDuplicateRecordSettings::threeSlots(const QStringList& fields)
{
    QStringList three(kSlots);
    for (int i = 0; i < kSlots && i < fields.size(); ++i)
        three[i] = fields.at(i);
    return three;
}

// One filled slot is enough for the group to count as set.
bool clsDuplicateRecordSettings::isGroupSet(int group) const
{
    for (const QString& s : m_groups[group])
        if (!s.isEmpty())
            return true;
    return false;
}

void clsDuplicateRecordSettings::assignObject(const clsDuplicateRecordSettings* other)
{
    const clsDuplicateRecordSettings defaults;
    const clsDuplicateRecordSettings* from = other ? other : &defaults;
    m_check = from->m_check;
    m_groups[0] = from->m_groups[0];
    m_groups[1] = from->m_groups[1];
}

// Expects the text inside the block, while writeObject returns it with the block's tag around it,
// so the caller unwraps it first. In a text that is not empty, a missing switch reads as off, and
// both groups are replaced.
void clsDuplicateRecordSettings::readObject(const QString& text)
{
    if (text.isEmpty())
        return;
    const auto& s = TaggedTextSerializer::instance();
    m_check = s.readBoolean(text, QStringLiteral("CheckForDuplicateRecords"), false);
    for (int g = 0; g < 2; ++g) {
        QStringList fields;
        for (const QVariant& v : s.readCollection(text, QStringLiteral("ComparisonFieldsGroup%1").arg(g + 1)))
            fields << v.toString();
        m_groups[g] = threeSlots(fields);
    }
}

QString clsDuplicateRecordSettings::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    QString text = s.writeBoolean(QStringLiteral("CheckForDuplicateRecords"), m_check);
    for (int g = 0; g < 2; ++g) {
        QVariantList values;
        // Empty slots are written too, so that a name in the second or third slot returns to the
        // same slot when read.
        for (const QString& f : m_groups[g])
            values << f;
        text += s.writeCollection(QStringLiteral("ComparisonFieldsGroup%1").arg(g + 1), values);
    }
    return s.writeBlock(getSaveTag(), text);
}

void clsDuplicateRecordSettings::synchronize(const QStringList* columns)
{
    if (!columns)
        return;
    // A list without any columns is not the same as no list: it clears every slot, since no name
    // can be found in it.
    for (auto& group : m_groups)
        for (QString& slot : group)
            if (!slot.isEmpty() && !columns->contains(slot, Qt::CaseInsensitive))
                slot.clear();
}

QStringList clsDuplicateRecordSettings::getSelectedComparisonFields() const
{
    QStringList names;
    // When a column stands in both groups, the first spelling met is kept and the later one
    // skipped.
    for (const auto& group : m_groups)
        for (const QString& slot : group)
            if (!slot.isEmpty() && !names.contains(slot, Qt::CaseInsensitive))
                names << slot;
    return names;
}

// Columns within a group are joined by AND, the groups by OR. A slot without a usable date or
// number adds no criterion, so its group is then decided by the remaining columns. With a name and
// a birth date chosen and the date empty, the name alone decides.
clsDuplicateRecordSettings::Comparison clsDuplicateRecordSettings::buildComparison(const clsTokenValuePairList& newValues,
                                                                                   const QMap<QString, int>& columnTypes,
                                                                                   const AdoDialect& dialect) const
{
    Comparison c;
    // QMap finds keys by exact case only, so the map is walked to find a column whose stored name
    // differs in case.
    auto typeOf = [&](const QString& name, int* type) {
        for (auto it = columnTypes.cbegin(); it != columnTypes.cend(); ++it)
            if (it.key().compare(name, Qt::CaseInsensitive) == 0) {
                *type = it.value();
                return true;
            }
        return false;
    };
    QStringList groups;
    QVariantList values;
    for (int g = 0; g < 2; ++g) {
        QStringList criteria;
        for (const QString& slot : m_groups[g]) {
            if (slot.isEmpty())
                continue;
            int type = 0;
            if (!typeOf(slot, &type)) {
                // A column that is not known ends the whole comparison, even if the other group
                // could still be built; ok stays false, and the condition and values stay empty.
                c.error = QStringLiteral("The comparison field %1 is not a column of the records.").arg(slot);
                return c;
            }
            const QVariant value = newValues.getValueForToken(slot);
            const QString column = dialect.quoteIdentifier(slot);
            if (AdoTypeUtilities::isDateType(type)) {
                // Whole-day match: any time of the same day.
                const QDate day = value.typeId() == QMetaType::QDateTime ? value.toDateTime().date()
                                  : value.typeId() == QMetaType::QDate  ? value.toDate()
                                                                        : QDate::fromString(value.toString(), Qt::ISODate);
                if (!day.isValid())
                    continue;
                // The range includes its start and excludes its end: for 5 March 2024 it runs from
                // 2024-03-05 00:00 up to, but not including, 2024-03-06 00:00. Each date thus
                // takes two placeholders and two values.
                criteria << QStringLiteral("(%1 >= ? AND %1 < ?)").arg(column);
                values << dialect.toDriverValue(QDateTime(day, QTime(0, 0)), type)
                       << dialect.toDriverValue(QDateTime(day.addDays(1), QTime(0, 0)), type);
            } else if (AdoTypeUtilities::isNumericType(type)) {
                // An empty number names no value to compare with.
                if (value.isNull() || value.toString().trimmed().isEmpty())
                    continue;
                criteria << QStringLiteral("(%1 = ?)").arg(column);
                values << dialect.toDriverValue(value, type);
            } else if (AdoTypeUtilities::isTextType(type) || AdoTypeUtilities::isLongTextType(type)) {
                criteria << QStringLiteral("(%1 = ?)").arg(column);
                // A missing text is compared as an empty string, unlike an empty date or number,
                // which is left out.
                values << dialect.toDriverValue(QVariant(value.isNull() ? QString() : value.toString()), type);
            }
            // Other types (boolean, binary) cannot decide a duplicate: left out.
        }
        if (!criteria.isEmpty())
            groups << QStringLiteral("(") + criteria.join(QStringLiteral(" AND ")) + QStringLiteral(")");
    }
    if (groups.isEmpty()) {
        c.error = QStringLiteral("No comparison field can be compared.");
        return c;
    }
    // The joining word goes between the groups that were built, never after the last.
    c.where = groups.join(QStringLiteral(" OR "));
    // The values were appended in the same order as their criteria, group 1 before group 2; the
    // placeholders are filled by position, so both orders must change together.
    c.values = values;
    c.ok = true;
    return c;
}

// Runs whether or not m_check is on; asking the switch is up to the caller. With no comparison
// column set it answers crNoDuplicate without needing a connection. The error text is written only
// on failure, and found rows are added to matches without clearing it first.
clsDuplicateRecordSettings::CheckResult clsDuplicateRecordSettings::findDuplicates(
    const clsTokenValuePairList& newValues, const QMap<QString, int>& columnTypes, const AdoConnectionPtr& connection,
    const QString& table, QList<QVariantMap>* matches, QString* error, int maxMatches) const
{
    const auto fail = [&](const QString& why) {
        modCLShare::reportError(QStringLiteral("clsDuplicateRecordSettings.isRecordADuplicate"), modCLShare::kErrRuntime, why);
        if (error)
            *error = why;
        return crError;
    };
    if (!areComparisonFieldsSet())
        return crNoDuplicate;
    if (!connection || !connection->isOpen() || table.isEmpty())
        return fail(QStringLiteral("The records cannot be read."));
    const Comparison c = buildComparison(newValues, columnTypes, connection->dialect());
    if (!c.ok)
        return fail(c.error);
    QStringList shown;
    for (auto it = columnTypes.cbegin(); it != columnTypes.cend(); ++it)
        if (!AdoTypeUtilities::isBinaryType(it.value()))
            shown << connection->dialect().quoteIdentifier(it.key());
    // The row limit is handed to the dialect twice, for the place after SELECT and for the end of
    // the statement. Table and column names cannot be bound as values, so they are quoted into the
    // text.
    const QString sql = QStringLiteral("SELECT ") + connection->dialect().topPrefix(maxMatches) + shown.join(QStringLiteral(", "))
                        + QStringLiteral(" FROM ") + connection->dialect().quoteIdentifier(table) + QStringLiteral(" WHERE ")
                        + c.where + connection->dialect().limitSuffix(maxMatches);
    QSqlQuery q(connection->database());
    // Has to be set before the query runs; the rows are read once from first to last, so the
    // driver need not keep them for moving back.
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        return fail(q.lastError().text());
    for (const QVariant& v : c.values)
        q.addBindValue(v);
    if (!q.exec())
        return fail(q.lastError().text());
    bool any = false;
    while (q.next()) {
        any = true;
        // A caller that wants no rows needs only a yes or no, so the first row settles it.
        if (!matches)
            break;
        QVariantMap row;
        const QSqlRecord r = q.record();
        for (int i = 0; i < r.count(); ++i)
            row.insert(r.fieldName(i), q.value(i));
        matches->append(row);
    }
    return any ? crDuplicate : crNoDuplicate;
}
