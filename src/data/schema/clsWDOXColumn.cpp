/*
 * Describes one column and keeps its name in two fields: the full text, and the table part when
 * that is known for certain. While the table part is set, the full text starts with it and a dot,
 * and renaming and quoting cut the name at that length instead of searching for a dot. The rest
 * turns a fetched field into a descriptor, and a descriptor into the definition for a new column.
 */
#include "data/schema/clsWDOXColumn.h"

#include "data/query/modWDO.h"
#include "data/schema/modWDODataTypeFormatting.h"
#include "data/schema/modWDOSchemaNames.h"
#include "platform/recordset/AdoConnectionUtilities.h"
#include "platform/recordset/AdoField.h"

void clsWDOXColumn::assignObject(const clsWDOXColumn* other)
{
    if (!other || other == this)
        return;
    m_columnName = other->m_columnName;
    m_tableName = other->m_tableName;
    m_columnType = other->m_columnType;
    m_columnSize = other->m_columnSize;
    m_isAutoNumber = other->m_isAutoNumber;
    m_keyType = other->m_keyType;
}

void clsWDOXColumn::setColumnName(const QString& name)
{
    m_columnName = name;
    // A table part left over from an earlier name would make the later cuts fall in the wrong
    // place.
    m_tableName.clear();
}

// Remembering the table part settles where the name divides: "Order.Items" and "Id" give
// "Order.Items.Id", cut after 11 characters plus the dot. An empty table name makes it a plain
// name.
void clsWDOXColumn::setQualifiedColumnName(const QString& tableName, const QString& columnName)
{
    if (tableName.isEmpty()) {
        setColumnName(columnName);
        return;
    }
    m_columnName = tableName + QLatin1Char('.') + columnName;
    m_tableName = tableName;
}

bool clsWDOXColumn::isBinary() const
{
    return modWDODataTypeFormatting::doesColumnTypeMatchCategory(m_columnType, m_columnSize, ccatBinary);
}

// With a known table part the name is rebuilt only when that part matches, case ignored. Without
// one, the helper has to work from the text of the name.
void clsWDOXColumn::renameTable(const QString& oldTableName, const QString& newTableName)
{
    if (!m_tableName.isEmpty()) {
        if (m_tableName.compare(oldTableName, Qt::CaseInsensitive) == 0)
            setQualifiedColumnName(newTableName, m_columnName.mid(m_tableName.size() + 1));
        return;
    }
    m_columnName = modWDOSchemaNames::renameTableInQualifiedName(m_columnName, oldTableName, newTableName);
}

void clsWDOXColumn::renameColumn(const QString& tableName, const QString& oldColumnName,
                                 const QString& newColumnName)
{
    if (!m_tableName.isEmpty()) {
        const QString column = m_columnName.mid(m_tableName.size() + 1);
        // Both parts must match. Renaming column "ID" of "orders" to "Key" turns "Orders.Id" into
        // "Orders.Key"; the table part keeps its own spelling.
        if (m_tableName.compare(tableName, Qt::CaseInsensitive) == 0
            && column.compare(oldColumnName, Qt::CaseInsensitive) == 0)
            setQualifiedColumnName(m_tableName, newColumnName);
        return;
    }
    m_columnName =
        modWDOSchemaNames::renameColumnInQualifiedName(m_columnName, tableName, oldColumnName, newColumnName);
}

// Drops any table part through setColumnName and leaves key type and creation settings as they
// were. The size is kept even when the type becomes -1.
void clsWDOXColumn::setFromFieldInfo(const QString& name, int adoType, int definedSize, bool isAutoIncrement)
{
    setColumnName(name);
    m_columnSize = definedSize;
    m_columnType = adoType;
    m_isAutoNumber = isAutoIncrement;
    if (!modWDODataTypeFormatting::isSupportedAdoType(adoType))
        m_columnType = -1;
}

void clsWDOXColumn::setFromADOField(const AdoField* field)
{
    if (!field)
        return;
    setFromFieldInfo(field->name(), field->type(), field->definedSize(),
                     AdoConnectionUtilities::isAutoIncrementField(*field));
}

std::optional<WDOXColumnDefinition> clsWDOXColumn::getADOXColumn(bool serverSupportsAutoIncrement) const
{
    const int type = m_columnType;
    WDOXColumnDefinition def;
    def.name = m_columnName;
    def.type = type;
    // Auto-number and boolean columns are created as not nullable.
    def.nullable = !m_isAutoNumber && !modWDODataTypeFormatting::isBooleanAdoType(type);
    if (modWDODataTypeFormatting::takesDefinedSize(type))
        def.definedSize = m_columnSize;
    // Precision 28 with scale 8 leaves 20 digits before the decimal point.
    if (type == Ado::adDecimal || type == Ado::adNumeric || type == Ado::adVarNumeric) {
        // Room for whole numbers as well as fractions: the value stays an exact decimal.
        def.precision = 28;
        def.numericScale = 8;
    } else if (type == Ado::adCurrency) {
        def.precision = 19;
        def.numericScale = 4;
    }
    if (!m_isAutoNumber)
        return def;
    // This test comes after the return for ordinary columns, so a server without auto-increment
    // still gets those.
    if (!serverSupportsAutoIncrement)
        return std::nullopt;
    def.autoIncrement = true;
    // Without customizing, the seed stays unset and m_seed and m_increment are ignored.
    if (m_customizeAutoNumber) {
        def.seed = m_seed;
        def.increment = m_increment;
    } else {
        def.increment = 1;
    }
    return def;
}

// The whole current name becomes the column part, so this expects a name without a table prefix.
// The original column is not changed.
clsWDOXColumn::Ptr clsWDOXColumn::getColumnWithTableNamePrefixed(const QString& tableName) const
{
    auto column = std::make_shared<clsWDOXColumn>();
    column->assignObject(this);
    column->setQualifiedColumnName(tableName, m_columnName);
    return column;
}

bool clsWDOXColumn::isValid() const { return !m_columnName.trimmed().isEmpty(); }

// The key type is left out of the comparison. The full name counts, so "Orders.Id" and "Id"
// differ.
bool clsWDOXColumn::isSameAs(const clsWDOXColumn* other) const
{
    if (!other)
        return false;
    return m_columnName.compare(other->m_columnName, Qt::CaseInsensitive) == 0
        && m_columnType == other->m_columnType && m_columnSize == other->m_columnSize
        && m_isAutoNumber == other->m_isAutoNumber;
}

QString clsWDOXColumn::getSQLString(const clsWDOLiterals* literals) const
{
    if (m_columnName.isEmpty())
        return {};
    if (m_tableName.isEmpty())
        return modWDOSchemaNames::quoteIdentifier(m_columnName, literals);
    // Table and column are quoted separately, so a dot inside either one is not mistaken for the
    // separator.
    return modWDOSchemaNames::quoteIdentifier(m_tableName, literals) + QLatin1Char('.')
        + modWDOSchemaNames::quoteIdentifier(m_columnName.mid(m_tableName.size() + 1), literals);
}
