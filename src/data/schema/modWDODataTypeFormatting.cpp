#include "data/schema/modWDODataTypeFormatting.h"

#include "data/kinds/modWDODBTypeDbase.h"
#include "data/kinds/modWDODBTypeExcel.h"
#include "data/kinds/modWDODBTypeFoxpro.h"
#include "data/kinds/modWDODBTypeText.h"
#include "data/kinds/modWDODBTypes.h"
#include "data/query/modWDO.h"
#include "platform/Clock.h"
#include "platform/recordset/AdoTypes.h"
#include "text/modL10.h"

#include <QDate>
#include <QLocale>

#include <array>

namespace modWDODataTypeFormatting {

namespace {

struct AdoTypeEntry {
    int number;
    const char* name;
    const char* description; // null: "<ST> is not supported."
};

const std::array<AdoTypeEntry, 40> kAdoTypes = {{
    {0, "Empty", nullptr},
    {2, "SmallInt", "A 2-byte signed integer [-32768, +32767]."},
    {3, "Integer", "A signed, 4-byte integer [-2.15e+9, +2.15e+9]."},
    {4, "Single", "A single-precision, floating point value, such as 312.34 whose precision is driver dependent."},
    {5, "Double", "A signed, numeric value with a binary precision of at least 53, such as 13.56093456432."},
    {6, "Currency", "A signed, 8-byte integer scaled by 10,000 representing a currency value [-9.22e+15, +9.22e+14]."},
    {7, "Date", "A date value such as <ST>."},
    {8, "BSTR", "A Unicode, null-terminated, character string."},
    {9, "IDispatch", "A pointer to an IDispatch interface for an OLE object."},
    {10, "Error", nullptr},
    {11, "Boolean", "A boolean value, either true or false."},
    {12, "Variant", nullptr},
    {13, "IUnknown", nullptr},
    {14, "Decimal", "A signed, numerical value such as 13.5609 whose precision is driver dependent."},
    {16, "TinyInt", "A 1-byte signed integer [-128, +127]."},
    {17, "UnsignedTinyInt", "A 1-byte unsigned integer [0, +255]."},
    {18, "UnsignedSmallInt", "A 2-byte unsigned integer [0, +65535]."},
    {19, "UnsignedInt", "A 4-byte unsigned integer [0, +4.29e+9]."},
    {20, "BigInt", "An 8-byte signed integer [-9.22e+18, +9.22e+18]."},
    {21, "UnsignedBigInt", "A 8-byte unsigned integer [0, +1.85e+19]."},
    {64, "FileTime", "A 64-bit unsigned integer representing the number of 100-nanosecond intervals since January 1, 1601."},
    {72, "GUID", "A fixed-length globally unique identifier."},
    {128, "Binary", "Fixed length binary data as specified by size."},
    {129, "Char", "A fixed length character string as specified by the size value. Text will be padded to specified size."},
    {130, "WChar", "A Unicode, fixed length, character string as specified by the size value. Text will be padded to specified size."},
    {131, "Numeric", "A signed, numerical value such as 13.5609 whose precision is driver dependent."},
    {132, "UserDefined", nullptr},
    {133, "DBDate", "A date value [yyyymmdd]."},
    {134, "DBTime", "A time value [hhmmss]."},
    {135, "DBTimeStamp", "A date-time stamp [yyyymmddhhmmss + fraction in billionths]."},
    {136, "Chapter", nullptr},
    {138, "PropVariant", nullptr},
    {139, "VarNumeric", "A variable length, numerical value such as 13.5609 whose precision is driver dependent."},
    {200, "VarChar", "A variable length character string up to the specified size value. Text will not be padded."},
    {201, "LongVarChar", "A variable length character string up to a data source dependent length. Text will not be padded."},
    {202, "VarWChar", "A Unicode, variable length, character string up to the specified size value. Text will not be padded."},
    {203, "LongVarWChar", "A Unicode, variable length, character string up to a data source-dependent length. Text will not be padded."},
    {204, "VarBinary", "Variable length binary data up to a maximum length as specified by size."},
    {205, "LongVarBinary", "Variable length binary data up to a data source-dependent maximum length."},
    {-2, nullptr, nullptr}, // end marker, never matched by a name
}};

const QString kUnknownFormat = QStringLiteral("Unknown Format");

const AdoTypeEntry* findByNumber(int number)
{
    for (const auto& e : kAdoTypes)
        if (e.name && e.number == number)
            return &e;
    return nullptr;
}

const AdoTypeEntry* findByName(const QString& name)
{
    for (const auto& e : kAdoTypes)
        if (e.name && name == QLatin1String(e.name))
            return &e;
    return nullptr;
}

const QStringList kTextTypes = {"Char", "VarChar", "LongVarChar", "WChar", "VarWChar", "LongVarWChar", "BSTR"};
const QStringList kNumberTypes = {"Integer", "Currency", "TinyInt", "SmallInt", "BigInt", "Decimal", "Single",
                                  "Double", "Numeric", "VarNumeric", "UnsignedTinyInt", "UnsignedSmallInt",
                                  "UnsignedInt", "UnsignedBigInt"};
const QStringList kDateTimeTypes = {"Date", "DBDate", "DBTime", "DBTimeStamp", "FileTime"};
const QStringList kBinaryTypes = {"LongVarBinary", "VarBinary", "Binary"};
const QStringList kBarcodeNumberTypes = {"Integer", "Currency", "Decimal", "Single", "Double", "Numeric"};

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

QStringList getAllCategories()
{
    return {"Text", "Number", "AutoNumber", "Boolean", "Date/Time", "Image Data", "Image Path", "Binary Data",
            "Barcode"};
}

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
    if (category == QLatin1String("Image Data") || category == QLatin1String("Binary Data"))
        return getBinaryDataTypes(dbType);
    if (category == QLatin1String("Barcode"))
        return getBarcodeDataTypes(dbType);
    return getUnknownDataTypes();
}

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
    case dskODBCFileDSN:
    case dskODBCDSN:
    case dskDataLinkFile:
    case dskConnectionString:
        return true;
    default:
        return false;
    }
}

QStringList getTextDataTypes(int dbType) { return filtered(kTextTypes, dbType); }
QStringList getNumberDataTypes(int dbType) { return filtered(kNumberTypes, dbType); }
QStringList getAutoNumberDataTypes(int dbType) { return filtered({"Integer"}, dbType); }
QStringList getBooleanDataTypes(int dbType) { return filtered({"Boolean"}, dbType); }
QStringList getDateTimeDataTypes(int dbType) { return filtered(kDateTimeTypes, dbType); }
QStringList getImagePathDataTypes(int dbType) { return getTextDataTypes(dbType); }
QStringList getBinaryDataTypes(int dbType) { return filtered(kBinaryTypes, dbType); }
QStringList getBarcodeDataTypes(int dbType)
{
    return getTextDataTypes(dbType) + filtered(kBarcodeNumberTypes, dbType);
}
QStringList getUnknownDataTypes() { return {kUnknownFormat}; }

BoxEntries getCategoryEntries(int dbType) { return BoxEntries::fromTexts(getCategoriesForDBType(dbType), 0); }

BoxEntries getDataTypesForCategoryEntries(const QString& category, int dbType)
{
    return BoxEntries::fromTexts(getDataTypesForCategory(dbType, category), 0);
}

bool isAutoNumberCategory(const QString& category) { return category == QLatin1String("AutoNumber"); }

bool isImagePathCategory(const QString& category) { return category == QLatin1String("Image Path"); }

QString getCategoryDescription(const QString& category)
{
    static const char* const descriptions[] = {
        "A text string, such as a name, address, or phone number.",
        "A numerical or currency value such as 1, 2.0, -3, or $30.00.",
        "An auto incremented numerical value.",
        "A true or false value.",
        "A date or time value.",
        "Image data such as a picture or photo.",
        "A file path to an image file such as c:\\my_photo.gif.",
        "A binary encoded file, typically an executable or non-text file.",
        "A barcode value such as 04310009931 or ID-4231.",
    };
    const int index = int(getAllCategories().indexOf(category));
    if (index < 0)
        return modL10::translate(QStringLiteral("<ST> is not supported."), {category});
    return modL10::translate(QString::fromLatin1(descriptions[index]));
}

QString getDataTypeDescription(const QString& typeName)
{
    const AdoTypeEntry* entry = findByName(typeName);
    if (!entry || !entry->description)
        return modL10::translate(QStringLiteral("<ST> is not supported."), {typeName});
    if (entry->number == Ado::adDate)
        return modL10::translate(QString::fromLatin1(entry->description),
                                 {QLocale().toString(Clock::currentDate(), QLocale::ShortFormat)});
    return modL10::translate(QString::fromLatin1(entry->description));
}

int getAdoTypeFromName(const QString& typeName)
{
    const AdoTypeEntry* entry = findByName(typeName);
    return entry ? entry->number : 0;
}

QString getAdoTypeName(int adoType)
{
    const AdoTypeEntry* entry = findByNumber(adoType);
    return entry ? QString::fromLatin1(entry->name) : kUnknownFormat;
}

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
    if (adoType == adCurrency)
        return QStringLiteral("decimal(19,4)");
    if (inSet(adoType, {adDecimal, adNumeric, adVarNumeric}))
        return QStringLiteral("decimal(28,8)");
    if (inSet(adoType, {adSingle, adDouble}))
        return QStringLiteral("float");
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

bool doesColumnTypeMatchCategory(int adoType, int definedSize, int category)
{
    return modWDO::doesColumnTypeMatchKind(adoType, definedSize, category);
}

} // namespace modWDODataTypeFormatting
