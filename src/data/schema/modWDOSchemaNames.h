#pragma once

#include <QString>

class clsWDOLiterals;

// Names of the schema descriptors in SQL text. A descriptor that knows its table part quotes
// table and column as two identifiers; any other name is one identifier, dots and all.
namespace modWDOSchemaNames {

// The name between the source's identifier quotes, an embedded closing quote doubled;
// the name unchanged when the source has no quotes (or no literals are given).
QString quoteIdentifier(const QString& name, const clsWDOLiterals* literals);
QString quoteIdentifier(const QString& name, const QString& prefix, const QString& suffix);

// The rename rules of dotted names (table part = the part before the last dot).
QString renameTableInQualifiedName(const QString& name, const QString& oldTableName, const QString& newTableName);
QString renameColumnInQualifiedName(const QString& name, const QString& tableName, const QString& oldColumnName,
                                    const QString& newColumnName);

} // namespace modWDOSchemaNames
