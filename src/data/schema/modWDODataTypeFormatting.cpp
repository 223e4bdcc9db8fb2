/*
 * Translates between ADO type names and numbers, and decides which types a data-source kind can
 * offer for a new column. A category name selects a list of candidate type names; each name is
 * turned into its number through kAdoTypes and kept if the kind's own module supports it.
 * Categories left without a type are dropped, and the surviving lists become box entries.
 * Descriptions and the SQL column type are looked up separately, and the classification functions
 * pass on to the shared data layer. Apart from its constant tables the code keeps no state.
 */
#include "data/schema/modWDODataTypeFormatting.h"

#include "data/kinds/modWDODBTypeDbase.h"
#include "data/kinds/modWDODBTypeExcel.h"
#include "data/kinds/modWDODBTypeFoxpro.h"
#include "data/kinds/modWDODBTypeText.h"
#include "data/kinds/modWDODBTypes.h"
#include "data/query/modWDO.h"
#include "platform/Clock.h"
#include "platform/recordset/AdoTypes.h"
#include "text/modProductCaption.h"

#include <QDate>

#include <array>

namespace modWDODataTypeFormatting {

namespace {

// The name is both the lookup key and the text put into the boxes, so changing its spelling breaks
// each list and caller that uses the old one.
struct AdoTypeEntry {
    int number;
    const char* name;
    // The caption of its description; none: not supported (Date is answered apart).
    QString (*describe)();
};

// The array size counts the end marker, so a new type needs the 40 raised as well. An entry
// without a describe function can still be found by name and number; only its description falls
// back to the "not supported" caption.
const std::array<AdoTypeEntry, 40> kAdoTypes = {{
    {0, "Empty", nullptr},
    {2, "SmallInt", &modProductCaption::captionAdoTypeSmallInt},
    {3, "Integer", &modProductCaption::captionAdoTypeInteger},
    {4, "Single", &modProductCaption::captionAdoTypeSingle},
    {5, "Double", &modProductCaption::captionAdoTypeDouble},
    {6, "Currency", &modProductCaption::captionAdoTypeCurrency},
    {7, "Date", nullptr},
    {8, "BSTR", &modProductCaption::captionAdoTypeBSTR},
    {9, "IDispatch", &modProductCaption::captionAdoTypeIDispatch},
    {10, "Error", nullptr},
    {11, "Boolean", &modProductCaption::captionAdoTypeBoolean},
    {12, "Variant", nullptr},
    {13, "IUnknown", nullptr},
    {14, "Decimal", &modProductCaption::captionAdoTypeDecimal},
    {16, "TinyInt", &modProductCaption::captionAdoTypeTinyInt},
    {17, "UnsignedTinyInt", &modProductCaption::captionAdoTypeUnsignedTinyInt},
    {18, "UnsignedSmallInt", &modProductCaption::captionAdoTypeUnsignedSmallInt},
    {19, "UnsignedInt", &modProductCaption::captionAdoTypeUnsignedInt},
    {20, "BigInt", &modProductCaption::captionAdoTypeBigInt},
    {21, "UnsignedBigInt", &modProductCaption::captionAdoTypeUnsignedBigInt},
    {64, "FileTime", &modProductCaption::captionAdoTypeFileTime},
    {72, "GUID", &modProductCaption::captionAdoTypeGUID},
    {128, "Binary", &modProductCaption::captionAdoTypeBinary},
    {129, "Char", &modProductCaption::captionAdoTypeChar},
    {130, "WChar", &modProductCaption::captionAdoTypeWChar},
    {131, "Numeric", &modProductCaption::captionAdoTypeNumeric},
    {132, "UserDefined", nullptr},
    {133, "DBDate", &modProductCaption::captionAdoTypeDBDate},
    {134, "DBTime", &modProductCaption::captionAdoTypeDBTime},
    {135, "DBTimeStamp", &modProductCaption::captionAdoTypeDBTimeStamp},
    {136, "Chapter", nullptr},
    {138, "PropVariant", nullptr},
    {139, "VarNumeric", &modProductCaption::captionAdoTypeVarNumeric},
    {200, "VarChar", &modProductCaption::captionAdoTypeVarChar},
    {201, "LongVarChar", &modProductCaption::captionAdoTypeLongVarChar},
    {202, "VarWChar", &modProductCaption::captionAdoTypeVarWChar},
    {203, "LongVarWChar", &modProductCaption::captionAdoTypeLongVarWChar},
    {204, "VarBinary", &modProductCaption::captionAdoTypeVarBinary},
    {205, "LongVarBinary", &modProductCaption::captionAdoTypeLongVarBinary},
    {-2, nullptr, nullptr}, // end marker, never matched by a name
}};

// Serves both as the name of an unknown type number and as the single item listed for an unknown
// category.
const QString kUnknownFormat = QStringLiteral("Unknown Format");

// The test for a name keeps the end marker out: asking for -2 gives null like any number that is
// not in the table.
const AdoTypeEntry* findByNumber(int number)
{
    for (const auto& e : kAdoTypes)
        if (e.name && e.number == number)
            return &e;
    return nullptr;
}

// The comparison is exact, case included: "Integer" is found, "integer" is not.
const AdoTypeEntry* findByName(const QString& name)
{
    for (const auto& e : kAdoTypes)
        if (e.name && name == QLatin1String(e.name))
            return &e;
    return nullptr;
}

// The names in these lists must be spelled as in kAdoTypes, since filtered looks each one up
// there; a misspelled one would be tested as type 0. Their order is the order in the boxes, so the
// first supported name is also the one chosen at the start.
const QStringList kTextTypes = {"Char", "VarChar", "LongVarChar", "WChar", "VarWChar", "LongVarWChar", "BSTR"};
const QStringList kNumberTypes = {"Integer", "Currency", "TinyInt", "SmallInt", "BigInt", "Decimal", "Single",
                                  "Double", "Numeric", "VarNumeric", "UnsignedTinyInt", "UnsignedSmallInt",
                                  "UnsignedInt", "UnsignedBigInt"};
const QStringList kDateTimeTypes = {"Date", "DBDate", "DBTime", "DBTimeStamp", "FileTime"};
const QStringList kBinaryTypes = {"LongVarBinary", "VarBinary", "Binary"};
// A shorter choice than kNumberTypes: the small, big and unsigned integers and VarNumeric are not
// offered for barcodes.
const QStringList kBarcodeNumberTypes = {"Integer", "Currency", "Decimal", "Single", "Double", "Numeric"};

// Keeps the order of the candidates. A kind that supports none of them gives an empty list, which
// is what makes getCategoriesForDBType drop the category.
QStringList filtered(const QStringList& candidates, int dbType)
{
    QStringList out;
    for (const QString& name : candidates)
        if (isDataTypeSupportedByDBType(getAdoTypeFromName(name), dbType))
            out << name;
    return out;
}

bool inSet(int value, std::initializer_list<int> set)
{
    for (int v : set)
        if (v == value)
            return true;
    return false;
}

} // namespace

// These texts are keys, not captions: getDataTypesForCategory compares against them, and
// getCategoryDescription uses their positions. A new category has to be added in all three places.
QStringList getAllCategories()
{
    return {"Text", "Number", "AutoNumber", "Boolean", "Date/Time", "Image Data", "Image Path", "Binary Data",
            "Barcode"};
}

// A category is offered only if at least one of its types is supported. For an unknown kind each
// type is refused, so the result is empty.
QStringList getCategoriesForDBType(int dbType)
{
    QStringList out;
    for (const QString& category : getAllCategories())
        if (!getDataTypesForCategory(dbType, category).isEmpty())
            out << category;
    return out;
}

QStringList getDataTypesForCategory(int dbType, const QString& category)
{
    if (category == QLatin1String("Text"))
        return getTextDataTypes(dbType);
    if (category == QLatin1String("Number"))
        return getNumberDataTypes(dbType);
    if (category == QLatin1String("AutoNumber"))
        return getAutoNumberDataTypes(dbType);
    if (category == QLatin1String("Boolean"))
        return getBooleanDataTypes(dbType);
    if (category == QLatin1String("Date/Time"))
        return getDateTimeDataTypes(dbType);
    if (category == QLatin1String("Image Path"))
        return getImagePathDataTypes(dbType);
    // Both categories store raw bytes and share one list, so the type alone cannot tell them apart
    // later.
    if (category == QLatin1String("Image Data") || category == QLatin1String("Binary Data"))
        return getBinaryDataTypes(dbType);
    if (category == QLatin1String("Barcode"))
        return getBarcodeDataTypes(dbType);
    // An unknown category gives one placeholder item, not an empty list. Callers testing for
    // emptiness will not notice it, and getAdoTypeFromName turns the placeholder into 0.
    return getUnknownDataTypes();
}

// The type comes first and the kind second. Both are plain ints, so swapped arguments compile
// without complaint.
bool isDataTypeSupportedByDBType(int adoType, int dbType)
{
    switch (dbType) {
    case dskCompanyDatabase:
    case dskSampleDatabase:
    case dskAccess:
        return modWDODBTypes::isDataTypeSupported(adoType);
    case dskExcel:
        return modWDODBTypeExcel::isDataTypeSupported(adoType);
    case dskText:
        return modWDODBTypeText::isDataTypeSupported(adoType);
    case dskDbase:
        return modWDODBTypeDbase::isDataTypeSupported(adoType);
    case dskFoxPro:
        return modWDODBTypeFoxpro::isDataTypeSupported(adoType);
    // These kinds only say how the connection is made, not which engine answers, so no type is
    // ruled out here.
    case dskODBCFileDSN:
    case dskODBCDSN:
    case dskDataLinkFile:
    case dskConnectionString:
        return true;
    // An unknown kind supports nothing, which leaves its type and category lists empty.
    default:
        return false;
    }
}

QStringList getTextDataTypes(int dbType) { return filtered(kTextTypes, dbType); }
QStringList getNumberDataTypes(int dbType) { return filtered(kNumberTypes, dbType); }
// Number offers "Integer" as well, so the category has to be kept beside the type to know that a
// column numbers itself; isAutoNumberCategory tests for it.
QStringList getAutoNumberDataTypes(int dbType) { return filtered({"Integer"}, dbType); }
QStringList getBooleanDataTypes(int dbType) { return filtered({"Boolean"}, dbType); }
QStringList getDateTimeDataTypes(int dbType) { return filtered(kDateTimeTypes, dbType); }
// A path is stored as text, so the text types apply unchanged.
QStringList getImagePathDataTypes(int dbType) { return getTextDataTypes(dbType); }
QStringList getBinaryDataTypes(int dbType) { return filtered(kBinaryTypes, dbType); }
// Text types come first, so a text type is chosen at the start wherever the kind supports one. An
// ODBC source, which accepts everything, gets 7 text and 6 number types, 13 in all.
QStringList getBarcodeDataTypes(int dbType)
{
    return getTextDataTypes(dbType) + filtered(kBarcodeNumberTypes, dbType);
}
QStringList getUnknownDataTypes() { return {kUnknownFormat}; }

BoxEntries getCategoryEntries(int dbType) { return BoxEntries::fromTexts(getCategoriesForDBType(dbType), 0); }

// The category comes before the kind here, the reverse of getDataTypesForCategory.
BoxEntries getDataTypesForCategoryEntries(const QString& category, int dbType)
{
    return BoxEntries::fromTexts(getDataTypesForCategory(dbType, category), 0);
}

bool isAutoNumberCategory(const QString& category) { return category == QLatin1String("AutoNumber"); }

bool isImagePathCategory(const QString& category) { return category == QLatin1String("Image Path"); }

QString getCategoryDescription(const QString& category)
{
    using namespace modProductCaption;
    // The order must match getAllCategories, because the position found there picks the function
    // here: "Boolean" is at index 3 and calls the fourth one. A category missing here would make
    // the call read past the array.
    static QString (*const describe[])() = {
        &captionFieldCategoryText,      &captionFieldCategoryNumber,    &captionFieldCategoryAutoNumber,
        &captionFieldCategoryBoolean,   &captionFieldCategoryDateTime,  &captionFieldCategoryImageData,
        &captionFieldCategoryImagePath, &captionFieldCategoryBinaryData, &captionFieldCategoryBarcode,
    };
    const int index = int(getAllCategories().indexOf(category));
    return index < 0 ? captionFieldCategoryNotSupported(category) : describe[index]();
}

// Date has to be answered before the test for a missing describe function, because its table entry
// has none and would otherwise be reported as not supported. An unknown name ends in that same
// caption, with the name in it.
QString getDataTypeDescription(const QString& typeName)
{
    const AdoTypeEntry* entry = findByName(typeName);
    // The example date is today's as month, day and year.
    if (entry && entry->number == Ado::adDate)
        return modProductCaption::captionAdoTypeDate(Clock::currentDate().toString(QStringLiteral("MM-dd-yyyy")));
    if (!entry || !entry->describe)
        return modProductCaption::captionAdoTypeNotSupported(typeName);
    return entry->describe();
}

// Returns 0 for an unknown name, which is also the number of "Empty"; the two cannot be told apart
// from the result.
int getAdoTypeFromName(const QString& typeName)
{
    const AdoTypeEntry* entry = findByName(typeName);
    return entry ? entry->number : 0;
}

// The reverse of getAdoTypeFromName for the numbers in the table. Any other number gives "Unknown
// Format", which is no type name and does not convert back.
QString getAdoTypeName(int adoType)
{
    const AdoTypeEntry* entry = findByNumber(adoType);
    return entry ? QString::fromLatin1(entry->name) : kUnknownFormat;
}

// Only the type is passed in, not a length, so each short text type gets the same 255 characters.
// Types without a branch, such as GUID, Variant or IDispatch, give an empty string, which a caller
// must test before building a statement with it.
QString getSQLColumnType(int adoType)
{
    using namespace Ado;
    // Long text keeps its length and exact numbers keep their fractions on every engine.
    if (inSet(adoType, {adBSTR, adChar, adWChar, adVarChar, adVarWChar}))
        return QStringLiteral("nvarchar(255)");
    if (inSet(adoType, {adLongVarChar, adLongVarWChar}))
        return QStringLiteral("text");
    if (inSet(adoType, {adSmallInt, adUnsignedSmallInt}))
        return QStringLiteral("smallint");
    if (inSet(adoType, {adInteger, adUnsignedInt}))
        return QStringLiteral("int");
    // Currency is kept apart from the other exact numbers because it has four decimal places: 19
    // digits in all leave 15 before the point.
    if (adoType == adCurrency)
        return QStringLiteral("decimal(19,4)");
    // The scale is fixed at 8, which leaves 20 of the 28 digits before the point.
    if (inSet(adoType, {adDecimal, adNumeric, adVarNumeric}))
        return QStringLiteral("decimal(28,8)");
    if (inSet(adoType, {adSingle, adDouble}))
        return QStringLiteral("float");
    // Types holding only a date or only a time are widened to the combined type too.
    if (inSet(adoType, {adDate, adFileTime, adDBDate, adDBTime, adDBTimeStamp}))
        return QStringLiteral("dateTime");
    if (adoType == adBoolean)
        return QStringLiteral("bit");
    if (inSet(adoType, {adTinyInt, adUnsignedTinyInt}))
        return QStringLiteral("tinyint");
    if (inSet(adoType, {adBigInt, adUnsignedBigInt}))
        return QStringLiteral("bigint");
    if (inSet(adoType, {adBinary, adVarBinary, adLongVarBinary}))
        return QStringLiteral("image");
    return {};
}

// The classification is the data layer's one, shared with the recordset engine.
bool isTextAdoType(int adoType) { return AdoTypeUtilities::isTextType(adoType); }
// Adds VarNumeric to the data layer's answer, so that it counts as a number here whatever the
// shared test says of it.
bool isNumericAdoType(int adoType)
{
    return AdoTypeUtilities::isNumericType(adoType) || adoType == Ado::adVarNumeric;
}
bool isDateAdoType(int adoType) { return AdoTypeUtilities::isDateType(adoType); }
bool isBooleanAdoType(int adoType) { return AdoTypeUtilities::isBooleanType(adoType); }
bool isBinaryAdoType(int adoType) { return AdoTypeUtilities::isBinaryType(adoType); }
bool isSupportedAdoType(int adoType) { return AdoTypeUtilities::isSupportedType(adoType); }
bool takesDefinedSize(int adoType) { return AdoTypeUtilities::takesDefinedSize(adoType); }
bool isRecordMatchingTypeForSize(int adoType, int definedSize)
{
    return AdoTypeUtilities::isRecordMatchingTypeForSize(adoType, definedSize);
}
bool isRecordMatchingType(int adoType) { return AdoTypeUtilities::isRecordMatchingType(adoType); }

// The category is a number in modWDO's sense, not one of the category texts of getAllCategories.
bool doesColumnTypeMatchCategory(int adoType, int definedSize, int category)
{
    return modWDO::doesColumnTypeMatchKind(adoType, definedSize, category);
}

} // namespace modWDODataTypeFormatting
