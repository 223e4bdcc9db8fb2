/*
 * Quotes identifiers and renames the parts of dotted names for the schema classes. Most calls go
 * straight to modWDOSQL, which keeps the rules in one place; only the overload with an explicit
 * prefix and suffix does its own work.
 */
#include "data/schema/modWDOSchemaNames.h"

#include "data/query/modWDOSQL.h"


namespace modWDOSchemaNames {

QString quoteIdentifier(const QString& name, const clsWDOLiterals* literals)
{
    return modWDOSQL::quoteIdentifier(name, literals);
}

// With [ and ] as quotes, a]b becomes [a]]b], so the inner bracket does not end the identifier.
QString quoteIdentifier(const QString& name, const QString& prefix, const QString& suffix)
{
    if (prefix.isEmpty() && suffix.isEmpty())
        return name;
    QString body = name;
    // Replacing an empty string in a QString would match at every position, so a source with only
    // a prefix skips the doubling.
    if (!suffix.isEmpty())
        body.replace(suffix, suffix + suffix);
    return prefix + body + suffix;
}

QString renameTableInQualifiedName(const QString& name, const QString& oldTableName, const QString& newTableName)
{
    return modWDOSQL::renameTableInQualifiedName(name, oldTableName, newTableName);
}

QString renameColumnInQualifiedName(const QString& name, const QString& tableName, const QString& oldColumnName,
                                    const QString& newColumnName)
{
    return modWDOSQL::renameColumnInQualifiedName(name, tableName, oldColumnName, newColumnName);
}

} // namespace modWDOSchemaNames
