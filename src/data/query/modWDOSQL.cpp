/*
 * Splits dotted names at each dot, quotes or renames single parts, and joins them again with dots.
 * Quoting takes its quote characters and its list of names that contain dots from the literals
 * object, and without one the parts pass through unquoted. The two rename functions and the
 * bracket removal use no literals, so they treat every dot as a separator.
 */
#include "data/query/modWDOSQL.h"

#include "data/query/clsWDOLiterals.h"

namespace modWDOSQL {

QStringList splitQualifiedName(const QString& name)
{
    // Splitting an empty text would give one empty part, so callers get an empty list instead and
    // can test for "no name".
    if (name.isEmpty())
        return {};
    return name.split(u'.');
}

QString joinQualifiedName(const QStringList& parts) { return parts.join(u'.'); }

QString quoteIdentifier(const QString& part, const clsWDOLiterals* literals)
{
    if (!literals)
        return part;
    const QString prefix = literals->getIdentifierPrefix();
    const QString suffix = literals->getIdentifierSuffix();
    QString inner = part;
    // Only the closing quote can end the name early, so only it is doubled: with [ and ] the part
    // a]b becomes [a]]b].
    if (!suffix.isEmpty())
        inner.replace(suffix, suffix + suffix);
    return prefix + inner + suffix;
}

QString quoteQualifiedName(const QString& name, const clsWDOLiterals* literals)
{
    if (literals && literals->isWholeName(name))
        return quoteIdentifier(name, literals);
    if (literals) {
        // A table name before a column whose own name holds a dot: "People.First.Name".
        for (const QString& whole : literals->getWholeNames()) {
            // For "People.First.Name" and the whole name "First.Name", the character at 17 - 10 -
            // 1 = 6 is the dot, so "People" is quoted by the recursive call and "First.Name" as
            // one part. The size test demands at least one character before that dot, and each
            // call gets a shorter name, so the recursion ends.
            if (name.size() > whole.size() + 1 && name.endsWith(whole, Qt::CaseInsensitive)
                && name.at(name.size() - whole.size() - 1) == u'.')
                return quoteQualifiedName(name.left(name.size() - whole.size() - 1), literals) + u'.'
                       + quoteIdentifier(name.right(whole.size()), literals);
        }
    }
    const QStringList parts = splitQualifiedName(name);
    if (parts.isEmpty())
        return {};
    QStringList quoted;
    quoted.reserve(parts.size());
    for (const QString& part : parts)
        quoted.append(quoteIdentifier(part, literals));
    return joinQualifiedName(quoted);
}

QString quoteNameList(const QStringList& names, const clsWDOLiterals* literals)
{
    QStringList quoted;
    quoted.reserve(names.size());
    for (const QString& name : names)
        quoted.append(quoteQualifiedName(name, literals));
    return quoted.join(QStringLiteral(", "));
}

QString renameTableInQualifiedName(const QString& name, const QString& oldTable, const QString& newTable)
{
    QStringList parts = splitQualifiedName(name);
    if (parts.size() < 2)
        return name;
    // The table is the part just before the column, so in "db.People.Name" index 1 is compared and
    // "db" is kept.
    const qsizetype t = parts.size() - 2;
    if (parts.at(t).compare(oldTable, Qt::CaseInsensitive) != 0)
        return name;
    parts[t] = newTable;
    return joinQualifiedName(parts);
}

QString renameColumnInQualifiedName(const QString& name, const QString& table, const QString& oldColumn,
                                    const QString& newColumn)
{
    QStringList parts = splitQualifiedName(name);
    if (parts.isEmpty())
        return name;
    // A qualified name must match the table too; a bare column name is matched by the column
    // alone.
    if (parts.size() > 1 && parts.at(parts.size() - 2).compare(table, Qt::CaseInsensitive) != 0)
        return name;
    if (parts.last().compare(oldColumn, Qt::CaseInsensitive) != 0)
        return name;
    parts.last() = newColumn;
    return joinQualifiedName(parts);
}

QString stripBrackets(const QString& text)
{
    if (!text.contains(u'[') || !text.contains(u']'))
        return text;
    QString out = text;
    if (out.startsWith(u'['))
        out.remove(0, 1);
    if (out.endsWith(u']'))
        out.chop(1);
    return out;
}

QString getUnbracketedColumnName(const QString& name)
{
    const QStringList parts = splitQualifiedName(name);
    return parts.isEmpty() ? QString() : stripBrackets(parts.last());
}

} // namespace modWDOSQL
