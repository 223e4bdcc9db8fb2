/*
 * Supplies the keywords, samples and type names that describe a text file as a data source. The
 * format and character-set names are spelled as the text driver's schema.ini expects them.
 * Currency samples are made by putting the user's symbol into fixed patterns whose positions are
 * the stored format numbers. Column types are translated by name in one direction and by ADO
 * number in the other, and the two directions are not exact mirrors.
 */
#include "data/kinds/modWDODBTypeText.h"

#include "platform/recordset/AdoTypes.h"

#include <QStringList>

namespace modWDODBTypeText {

namespace {
// "s" stands for the currency symbol in the sample patterns.
const char* const kPositive[] = {"s1", "1s", "s 1", "1 s"};
// The position is the format number, so the order must stay. The upper bounds 15 here and 3 for
// the positive list are written out in the functions below and must change with the lists.
const char* const kNegative[] = {"(s1)", "-s1", "s-1", "s1-", "(1s)", "-1s", "1-s", "1s-",
                                 "-1 s", "-s 1", "1 s-", "s 1-", "s -1", "1- s", "(s 1)", "(1 s)"};

QString sample(const char* pattern, const QString& symbol)
{
    // Walking the pattern once copies the symbol whole, so a symbol that itself contains an "s" is
    // not expanded again. "1 s-" with "kr" gives "1 kr-".
    QString out;
    for (const char* p = pattern; *p; ++p)
        out += *p == 's' ? symbol : QString(QLatin1Char(*p));
    return out;
}

BoxEntries currencyEntries(const QStringList& samples, int selectFormat)
{
    // A stored format outside the list selects the first sample.
    return BoxEntries::fromTexts(samples, selectFormat >= 0 && selectFormat < samples.size() ? selectFormat : 0);
}
} // namespace

QString getCharacterSetName(int characterSet, const QString& codePage)
{
    switch (characterSet) {
    case tcsANSI: return QStringLiteral("ANSI");
    case tcsUnicode: return QStringLiteral("UNICODE");
    // A code page is passed on as the caller gave it, and unknown character sets fall back to OEM.
    case tcsCodePage: return codePage;
    default: return QStringLiteral("OEM");
    }
}

QString getTextFormatName(int textFormat, const QString& delimiter)
{
    switch (textFormat) {
    case tffCSVDelimited: return QStringLiteral("CSVDelimited");
    case tffTabDelimited: return QStringLiteral("TabDelimited");
    // The delimiter matters only in this case; ";" gives "Delimited(;)".
    case tffCustomDelimited: return QStringLiteral("Delimited(") + delimiter + QStringLiteral(")");
    case tffFixedLength: return QStringLiteral("FixedLength");
    default: return {};
    }
}

QString getFixedFormatName(int fixedFormat)
{
    return fixedFormat == tfxTrueFixedLength ? QStringLiteral("TrueFixedLength") : QStringLiteral("RaggedEdge");
}

QString getCurrencyPosFormatSample(int format, const QString& currencySymbol)
{
    const QString symbol = currencySymbol.trimmed();
    // The range check comes before the array access; a blank symbol gives no sample, since the
    // pattern would show only the number.
    if (symbol.isEmpty() || format < 0 || format > 3)
        return {};
    return sample(kPositive[format], symbol);
}

QString getCurrencyNegFormatSample(int format, const QString& currencySymbol)
{
    const QString symbol = currencySymbol.trimmed();
    if (symbol.isEmpty() || format < 0 || format > 15)
        return {};
    return sample(kNegative[format], symbol);
}

BoxEntries getCurrencyPosFormatEntries(const QString& currencySymbol, int selectFormat)
{
    QStringList samples;
    for (int i = 0; i <= 3; ++i)
        samples << getCurrencyPosFormatSample(i, currencySymbol);
    return currencyEntries(samples, selectFormat);
}

BoxEntries getCurrencyNegFormatEntries(const QString& currencySymbol, int selectFormat)
{
    // Without a symbol there is nothing to show, so the result holds no samples and only has
    // leaveBox set.
    if (currencySymbol.trimmed().isEmpty()) {
        BoxEntries none;
        none.leaveBox = true;
        return none;
    }
    QStringList samples;
    for (int i = 0; i <= 15; ++i)
        samples << getCurrencyNegFormatSample(i, currencySymbol);
    return currencyEntries(samples, selectFormat);
}

int getTextColumnTypeFromName(const QString& typeName)
{
    using namespace Ado;
    // "Integer" is the 16-bit type here and "Long" the 32-bit one, so "Integer" must not map to
    // adInteger. The list also takes synonyms such as "short" and "longchar", in any letter case.
    static const struct { const char* name; int type; } names[] = {
        {"Integer", adSmallInt}, {"short", adSmallInt}, {"Long", adInteger},      {"Single", adSingle},
        {"Double", adDouble},    {"float", adDouble},   {"Currency", adCurrency}, {"DateTime", adDate},
        {"date", adDate},        {"Bit", adBoolean},    {"Byte", adUnsignedTinyInt}, {"Memo", adLongVarWChar},
        {"longchar", adLongVarWChar},
    };
    for (const auto& entry : names)
        if (typeName.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0)
            return entry.type;
    // "Text" has no row of its own; it ends here together with unknown names.
    return adVarWChar;
}

// Both long text types become "Memo", which reads back as adLongVarWChar, so adLongVarChar does
// not survive a round trip.
QString getTextColumnTypeName(int adoType)
{
    using namespace Ado;
    switch (adoType) {
    case adSmallInt: return QStringLiteral("Integer");
    case adInteger: return QStringLiteral("Long");
    case adSingle: return QStringLiteral("Single");
    case adDouble: return QStringLiteral("Double");
    case adCurrency: return QStringLiteral("Currency");
    case adDate: return QStringLiteral("DateTime");
    case adBoolean: return QStringLiteral("Bit");
    case adUnsignedTinyInt: return QStringLiteral("Byte");
    case adLongVarChar:
    case adLongVarWChar: return QStringLiteral("Memo");
    default: return QStringLiteral("Text");
    }
}

BoxEntries getTextColumnTypeEntries()
{
    // Each name must be one that getTextColumnTypeFromName understands, because an unknown one
    // would silently become text.
    const QStringList names = {"Text", "Long", "Double", "Currency", "DateTime",
                               "Memo", "Bit",  "Byte",   "Integer",  "Single"};
    return BoxEntries::fromTexts(names, 0);
}

QString getFileFilterDescription() { return QStringLiteral("Text File (*.txt,*.csv,*.tab)"); }

QString getFileFilter()
{
    return getFileFilterDescription() + QStringLiteral("|*.txt;*.csv;*.tab|All files (*.*)|*.*");
}

// This set differs from what getTextColumnTypeFromName returns: it accepts adDBTimeStamp,
// adVarChar and adLongVarChar, while that function gives adDate, adVarWChar and adLongVarWChar.
// Don't use one as a check on the other.
bool isDataTypeSupported(int adoType)
{
    using namespace Ado;
    switch (adoType) {
    case adSmallInt: case adInteger: case adSingle: case adDouble: case adCurrency: case adBoolean:
    case adUnsignedTinyInt: case adDBTimeStamp: case adVarChar: case adLongVarChar:
        return true;
    default:
        return false;
    }
}

} // namespace modWDODBTypeText
