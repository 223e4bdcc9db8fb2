#include "data/kinds/modWDODBTypeText.h"

#include <QStringList>

namespace modWDODBTypeText {

namespace {
// "s" stands for the currency symbol in the sample patterns.
const char* const kPositive[] = {"s1", "1s", "s 1", "1 s"};
const char* const kNegative[] = {"(s1)", "-s1", "s-1", "s1-", "(1s)", "-1s", "1-s", "1s-",
                                 "-1 s", "-s 1", "1 s-", "s 1-", "s -1", "1- s", "(s 1)", "(1 s)"};

QString sample(const char* pattern, const QString& symbol)
{
    QString out;
    for (const char* p = pattern; *p; ++p)
        out += *p == 's' ? symbol : QString(QLatin1Char(*p));
    return out;
}

BoxEntries currencyEntries(const QStringList& samples, int selectFormat)
{
    return BoxEntries::fromTexts(samples, selectFormat >= 0 && selectFormat < samples.size() ? selectFormat : 0);
}
} // namespace

QString getCharacterSetName(int characterSet, const QString& codePage)
{
    switch (characterSet) {
    case 0: return QStringLiteral("ANSI");
    case 2: return QStringLiteral("UNICODE");
    case 3: return codePage;
    default: return QStringLiteral("OEM");
    }
}

QString getTextFormatName(int textFormat, const QString& delimiter)
{
    switch (textFormat) {
    case 0: return QStringLiteral("CSVDelimited");
    case 1: return QStringLiteral("TabDelimited");
    case 2: return QStringLiteral("Delimited(") + delimiter + QStringLiteral(")");
    case 3: return QStringLiteral("FixedLength");
    default: return {};
    }
}

QString getFixedFormatName(int fixedFormat)
{
    return fixedFormat == 1 ? QStringLiteral("TrueFixedLength") : QStringLiteral("RaggedEdge");
}

QString getCurrencyPosFormatSample(int format, const QString& currencySymbol)
{
    const QString symbol = currencySymbol.trimmed();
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
    static const struct { const char* name; int type; } names[] = {
        {"Integer", 2}, {"short", 2},  {"Long", 3},     {"Single", 4}, {"Double", 5},  {"float", 5},
        {"Currency", 6}, {"DateTime", 7}, {"date", 7}, {"Bit", 11},    {"Byte", 17},   {"Memo", 203},
        {"longchar", 203},
    };
    for (const auto& entry : names)
        if (typeName.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0)
            return entry.type;
    return 202;
}

QString getTextColumnTypeName(int adoType)
{
    switch (adoType) {
    case 2: return QStringLiteral("Integer");
    case 3: return QStringLiteral("Long");
    case 4: return QStringLiteral("Single");
    case 5: return QStringLiteral("Double");
    case 6: return QStringLiteral("Currency");
    case 7: return QStringLiteral("DateTime");
    case 11: return QStringLiteral("Bit");
    case 17: return QStringLiteral("Byte");
    case 201:
    case 203: return QStringLiteral("Memo");
    default: return QStringLiteral("Text");
    }
}

BoxEntries getTextColumnTypeEntries()
{
    const QStringList names = {"Text", "Long", "Double", "Currency", "DateTime",
                               "Memo", "Bit",  "Byte",   "Integer",  "Single"};
    return BoxEntries::fromTexts(names, 0);
}

QString getFileFilterDescription() { return QStringLiteral("Text File (*.txt,*.csv,*.tab)"); }

QString getFileFilter()
{
    return getFileFilterDescription() + QStringLiteral("|*.txt;*.csv;*.tab|All files (*.*)|*.*");
}

bool isDataTypeSupported(int adoType)
{
    switch (adoType) {
    case 2: case 3: case 4: case 5: case 6: case 11: case 17: case 135: case 200: case 201:
        return true;
    default:
        return false;
    }
}

} // namespace modWDODBTypeText
