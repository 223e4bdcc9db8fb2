#pragma once

#include "platform/recordset/AdoCatalog.h"
#include "platform/recordset/AdoConnection.h"
#include "platform/recordset/AdoField.h"

#include <optional>

// The connection service the data layer leans on.
namespace AdoConnectionUtilities {
void setProviderProperty(const AdoConnectionPtr& connection, const QString& name, const QVariant& value);
// Closes the connection; it can be opened again afterwards.
bool closeConnection(const AdoConnectionPtr& connection);
bool isAutoIncrementField(const AdoField& field);
bool doesFieldAcceptNull(const AdoField& field);
// Every embedded quote character doubled, ready to stand between two of them.
QString escapeForQuotedLiteral(const QString& text, const QString& quote = QStringLiteral("'"));
// The key to add with a new column: a primary key for an auto-number column, else none.
std::optional<AdoKeyInfo> getKeyForNewColumn(const QString& tableName, const AdoColumnInfo& column);
QString getAutoIncrementPropertyName();
QString getSeedPropertyName();
QString getIncrementPropertyName();
} // namespace AdoConnectionUtilities
