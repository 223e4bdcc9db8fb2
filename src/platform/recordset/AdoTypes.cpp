/*
 * Converts between decimal text and variants, keeps Empty and Null apart, and maps Qt types to ADO
 * type codes that the predicates in the second namespace sort into families. Decimal text becomes
 * a double only if the double reproduces its digits, and both sides of that comparison go through
 * the same canonical form. The broader type predicates are built from the narrower ones, so adding
 * a code to one family also changes the tests that rely on it.
 */
#include "platform/recordset/AdoTypes.h"

#include <QLocale>

namespace Ado {

namespace {

// "[-]digits[.digits]" without leading or trailing zeros ("-0.5", "12", "0"); empty for text
// that is not a plain decimal number.
QString canonicalDecimal(QStringView t)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+'))
        negative = t[i++] == u'-';
    QString whole, fraction;
    bool point = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == u'.' && !point) { point = true; continue; }
        // isDigit also accepts the digits of other scripts, which the upper bound shuts out. A
        // second point or an exponent letter ends here too.
        if (!c.isDigit() || c.unicode() > '9') return QString();
        (point ? fraction : whole) += c;
    }
    // A sign or a point alone is no number, but one side of the point may be missing: ".5" becomes
    // "0.5" and "5." becomes "5".
    if (whole.isEmpty() && fraction.isEmpty())
        return QString();
    // The last digit is kept even when it is zero, so "007" gives "7" and "000" gives "0". With no
    // whole part the bound is -1 and the loop does not run.
    qsizetype lead = 0;
    while (lead < whole.size() - 1 && whole[lead] == u'0') ++lead;
    whole = whole.mid(lead);
    if (whole.isEmpty()) whole = QStringLiteral("0");
    while (!fraction.isEmpty() && fraction.back() == u'0') fraction.chop(1);
    QString result = fraction.isEmpty() ? whole : whole + u'.' + fraction;
    // Zero carries no sign, so "-0.00" and "0" get the same canonical text.
    if (negative && result != QLatin1String("0"))
        result.prepend(u'-');
    return result;
}

} // namespace

// Returns a double when nothing is lost, the canonical digits as a string when a double would
// change them, and Empty when the text is not a number or overflows a double.
QVariant exactDecimal(const QString& text)
{
    const QString t = text.trimmed();
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (!ok)
        return QVariant();
    const QString digits = canonicalDecimal(t);
    if (digits.isEmpty())   // exponent form, NaN or infinity: no more digits than a double holds
        return d;
    // The shortest form is the fewest digits that read back as the same double. "1.50" matches as
    // "1.5" and comes back as a double; "9007199254740993" is printed as 9007199254740992, so the
    // text is returned instead.
    if (canonicalDecimal(QString::number(d, 'f', QLocale::FloatingPointShortest)) == digits)
        return d;
    return digits;
}

QString decimalText(const QVariant& value)
{
    const int id = value.metaType().id();
    // Written in plain notation, since the default conversion may switch to an exponent: 1e20
    // gives "100000000000000000000".
    if (id == QMetaType::Double || id == QMetaType::Float)
        return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    return value.toString();
}

QVariant emptyValue() { return QVariant(); }

// Null is a valid variant holding a null pointer, which keeps it distinct from Empty, an invalid
// variant.
QVariant nullValue() { return QVariant::fromValue(nullptr); }

bool isEmptyVariant(const QVariant& value) { return !value.isValid(); }

bool isNullVariant(const QVariant& value)
{
    if (!value.isValid())
        return false;
    // A variant that has a type but no value, as SQL drivers return for a NULL column, counts as
    // Null too.
    return value.isNull() || value.metaType() == QMetaType::fromType<std::nullptr_t>();
}

// True for Empty, Null and zero-length text. Blanks are not trimmed, and 0 and false count as
// values.
bool isEmptyValue(const QVariant& value)
{
    if (!value.isValid() || isNullVariant(value))
        return true;
    if (value.metaType() == QMetaType::fromType<QString>())
        return value.toString().isEmpty();
    return false;
}

// Only sized or defaulted text sets size to something other than 0. The size pointer is written
// unconditionally and must not be null.
int adoTypeForMetaType(const QMetaType& t, int length, int* size, UnsizedText unsizedText)
{
    *size = 0;
    switch (t.id()) {
    case QMetaType::Bool: return adBoolean;
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Char: case QMetaType::UChar: return adSmallInt;
    case QMetaType::Int: case QMetaType::UInt: return adInteger;
    case QMetaType::LongLong: case QMetaType::ULongLong: return adBigInt;
    case QMetaType::Float: return adSingle;
    case QMetaType::Double: return adDouble;
    case QMetaType::QDate: return adDBDate;
    case QMetaType::QTime: return adDBTime;
    case QMetaType::QDateTime: return adDBTimeStamp;
    case QMetaType::QByteArray: return adLongVarBinary;
    case QMetaType::QString:
        // A length from 1 to 65535 is taken as the column's width. Any other length counts as
        // unknown, and unsizedText then decides between long text and a width of 255, which
        // isRecordMatchingTypeForSize still accepts.
        if (length > 0 && length < 65536) { *size = length; return adVarWChar; }
        if (unsizedText == UnsizedText::Long)
            return adLongVarWChar;
        *size = 255;
        return adVarWChar;
    default: return adVariant;
    }
}

} // namespace Ado

namespace AdoTypeUtilities {

using namespace Ado;

// GUIDs count as text here, so every test built on this one treats them as text too.
bool isTextType(int t)
{
    switch (t) {
    case adBSTR: case adChar: case adWChar: case adVarChar: case adLongVarChar: case adVarWChar:
    case adLongVarWChar: case adGUID:
        return true;
    default:
        return false;
    }
}

bool isLongTextType(int t) { return t == adLongVarChar || t == adLongVarWChar; }

bool isDecimalType(int t)
{
    switch (t) {
    case adSingle: case adDouble: case adCurrency: case adDecimal: case adNumeric:
        return true;
    default:
        return false;
    }
}

bool isNumericType(int t)
{
    switch (t) {
    case adSmallInt: case adInteger: case adTinyInt: case adUnsignedTinyInt: case adUnsignedSmallInt:
    case adUnsignedInt: case adBigInt: case adUnsignedBigInt:
        return true;
    default:
        // Integer codes are settled above; the rest are left to isDecimalType, so currency and
        // floating-point types are numeric while booleans and dates are not.
        return isDecimalType(t);
    }
}

bool isDateType(int t)
{
    return t == adDate || t == adFileTime || t == adDBDate || t == adDBTime || t == adDBTimeStamp;
}

bool isBooleanType(int t) { return t == adBoolean; }

bool isBinaryType(int t) { return t == adBinary || t == adVarBinary || t == adLongVarBinary; }

// adEmpty and adVariant belong to no family, so a column that adoTypeForMetaType could only map to
// adVariant is not supported.
bool isSupportedType(int t)
{
    return isTextType(t) || isNumericType(t) || isDateType(t) || isBooleanType(t) || isBinaryType(t);
}

// Long text, long binary, adBSTR and adGUID take no size, although they pass the text or binary
// tests.
bool takesDefinedSize(int t)
{
    switch (t) {
    case adChar: case adWChar: case adVarChar: case adVarWChar: case adBinary: case adVarBinary:
        return true;
    default:
        return false;
    }
}

bool isRecordMatchingType(int t)
{
    // Long text and binary values are left out of record matching; GUIDs stay in, as text that is
    // not long.
    return (isTextType(t) && !isLongTextType(t)) || isNumericType(t) || isDateType(t) || isBooleanType(t);
}

bool isRecordMatchingTypeForSize(int t, int definedSize)
{
    if (!isRecordMatchingType(t))
        return false;
    // Text wider than an ordinary name column is not used to tell records apart.
    return !isTextType(t) || definedSize <= 255;
}

QString getTypeName(int t)
{
    switch (t) {
    case adEmpty: return QStringLiteral("adEmpty");
    case adSmallInt: return QStringLiteral("adSmallInt");
    case adInteger: return QStringLiteral("adInteger");
    case adSingle: return QStringLiteral("adSingle");
    case adDouble: return QStringLiteral("adDouble");
    case adCurrency: return QStringLiteral("adCurrency");
    case adDate: return QStringLiteral("adDate");
    case adBSTR: return QStringLiteral("adBSTR");
    case adBoolean: return QStringLiteral("adBoolean");
    case adVariant: return QStringLiteral("adVariant");
    case adDecimal: return QStringLiteral("adDecimal");
    case adTinyInt: return QStringLiteral("adTinyInt");
    case adUnsignedTinyInt: return QStringLiteral("adUnsignedTinyInt");
    case adUnsignedSmallInt: return QStringLiteral("adUnsignedSmallInt");
    case adUnsignedInt: return QStringLiteral("adUnsignedInt");
    case adBigInt: return QStringLiteral("adBigInt");
    case adUnsignedBigInt: return QStringLiteral("adUnsignedBigInt");
    case adFileTime: return QStringLiteral("adFileTime");
    case adGUID: return QStringLiteral("adGUID");
    case adBinary: return QStringLiteral("adBinary");
    case adChar: return QStringLiteral("adChar");
    case adWChar: return QStringLiteral("adWChar");
    case adNumeric: return QStringLiteral("adNumeric");
    case adDBDate: return QStringLiteral("adDBDate");
    case adDBTime: return QStringLiteral("adDBTime");
    case adDBTimeStamp: return QStringLiteral("adDBTimeStamp");
    case adVarChar: return QStringLiteral("adVarChar");
    case adLongVarChar: return QStringLiteral("adLongVarChar");
    case adVarWChar: return QStringLiteral("adVarWChar");
    case adLongVarWChar: return QStringLiteral("adLongVarWChar");
    case adVarBinary: return QStringLiteral("adVarBinary");
    case adLongVarBinary: return QStringLiteral("adLongVarBinary");
    // A code without a name is shown as its number, so the result is never empty.
    default: return QString::number(t);
    }
}

} // namespace AdoTypeUtilities
