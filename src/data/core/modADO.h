#pragma once

#include "platform/recordset/AdoField.h"

#include <QString>
#include <QVariant>

// Value conversion between engine fields and the program.
namespace modADO {

// Null reads as 0 for numeric columns and empty text otherwise; fixed-length text is cut at its
// first NUL and right-trimmed; other values keep their type.
QVariant getADODBFieldValue(const AdoField& field);
// Writes with conversion; except for binary columns the caller's value becomes what the field holds.
bool setADODBFieldValue(AdoField field, QVariant& value, int imageFormat, int compression);
QString getVariantFieldText(const AdoField& field);
QVariant getDummyValueForType(int adoType);
QString quoteDateLiteral(const QString& dateText, int dbType);
// Creates an empty database file of the kind this platform opens for Access paths.
bool createAccessDatabase(const QString& filePath);

} // namespace modADO
