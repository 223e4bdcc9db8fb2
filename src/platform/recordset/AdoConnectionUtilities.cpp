/*
 * Small null-tolerant wrappers around a connection and its fields, plus the quoting, key and
 * property-name rules that go with adding columns.
 */
#include "platform/recordset/AdoConnectionUtilities.h"

namespace AdoConnectionUtilities {

void setProviderProperty(const AdoConnectionPtr& connection, const QString& name, const QVariant& value)
{
    if (connection)
        connection->setProperty(name, value);
}

// A null connection counts as already closed, so the result is true.
bool closeConnection(const AdoConnectionPtr& connection) { return !connection || connection->close(); }

bool isAutoIncrementField(const AdoField& field) { return field.isValid() && field.isAutoIncrement(); }

bool doesFieldAcceptNull(const AdoField& field) { return field.isValid() && field.isNullable(); }

QString escapeForQuotedLiteral(const QString& text, const QString& quote)
{
    // An empty quote leaves nothing to double, so the text is returned unchanged.
    if (quote.isEmpty())
        return text;
    QString escaped = text;
    escaped.replace(quote, quote + quote);
    return escaped;
}

std::optional<AdoKeyInfo> getKeyForNewColumn(const QString& tableName, const AdoColumnInfo& column)
{
    if (!column.autoIncrement)
        return std::nullopt;
    AdoKeyInfo key;
    // The key name derives from the table: "Orders" gives "Orders_PrimaryKey".
    key.name = tableName + QStringLiteral("_PrimaryKey");
    key.type = Ado::adKeyPrimary;
    key.columns << column.name;
    return key;
}

QString getAutoIncrementPropertyName() { return QStringLiteral("Autoincrement"); }
QString getSeedPropertyName() { return QStringLiteral("Seed"); }
QString getIncrementPropertyName() { return QStringLiteral("Increment"); }

} // namespace AdoConnectionUtilities
