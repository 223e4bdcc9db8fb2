#pragma once

#include "util/BoxEntries.h"

#include <QString>
#include <QStringList>

// The data-object layer's vocabulary of column types: ADO type names and numbers, the field
// categories offered for new columns per data-source kind, their descriptions, and the
// classification of ADO types that the column lists cut their sub-lists by.
namespace modWDODataTypeFormatting {

// Field categories, in their fixed order.
QStringList getAllCategories();
QStringList getCategoriesForDBType(int dbType);
QStringList getDataTypesForCategory(int dbType, const QString& category);
bool isDataTypeSupportedByDBType(int adoType, int dbType);

QStringList getTextDataTypes(int dbType);
QStringList getNumberDataTypes(int dbType);
QStringList getAutoNumberDataTypes(int dbType);
QStringList getBooleanDataTypes(int dbType);
QStringList getDateTimeDataTypes(int dbType);
QStringList getImagePathDataTypes(int dbType);
QStringList getBinaryDataTypes(int dbType);
QStringList getBarcodeDataTypes(int dbType);
QStringList getUnknownDataTypes();

// The lists above for a box, the first chosen.
BoxEntries getCategoryEntries(int dbType);
BoxEntries getDataTypesForCategoryEntries(const QString& category, int dbType);

bool isAutoNumberCategory(const QString& category);
bool isImagePathCategory(const QString& category);
QString getCategoryDescription(const QString& category);
QString getDataTypeDescription(const QString& typeName);
int getAdoTypeFromName(const QString& typeName);
QString getAdoTypeName(int adoType);
// The column type written by ALTER TABLE ... ADD; empty when the type has none.
QString getSQLColumnType(int adoType);

// Classification of ADO types (the type groups above).
bool isSupportedAdoType(int adoType);
bool isTextAdoType(int adoType);
bool isNumericAdoType(int adoType);
bool isDateAdoType(int adoType);
bool isBooleanAdoType(int adoType);
bool isBinaryAdoType(int adoType);
// Types created with a defined size (fixed and variable length, not the long types).
bool takesDefinedSize(int adoType);
// Columns that can identify a record when a recordset has no auto-number or key column.
bool isRecordMatchingTypeForSize(int adoType, int definedSize);
bool isRecordMatchingType(int adoType);
// Whether a column of this type and size belongs to a column category (see modWDO).
bool doesColumnTypeMatchCategory(int adoType, int definedSize, int category);

} // namespace modWDODataTypeFormatting
