#include "data/kinds/modWDODBTypeText.h"

#include "platform/recordset/AdoTypes.h"

#include <QComboBox>
#include <QListWidget>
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

void fillCurrencyBox(QWidget* box, const QStringList& samples, int selectFormat)
{
    const int select = selectFormat >= 0 && selectFormat < samples.size() ? selectFormat : 0;
    if (auto* combo = qobject_cast<QComboBox*>(box)) {
        combo->clear();
        combo->addItems(samples);
        combo->setCurrentIndex(select);
    } else if (auto* list = qobject_cast<QListWidget*>(box)) {
        list->clear();
        list->addItems(samples);
        list->setCurrentRow(select);
    }
}
} // namespace

QString getCharacterSetName(int characterSet, const QString& codePage)
{
    switch (characterSet) {
    case tcsANSI: return QStringLiteral("ANSI");
    case tcsUnicode: return QStringLiteral("UNICODE");
    case tcsCodePage: return codePage;
    default: return QStringLiteral("OEM");
    }
}

QString getTextFormatName(int textFormat, const QString& delimiter)
{
    switch (textFormat) {
    case tffCSVDelimited: return QStringLiteral("CSVDelimited");
    case tffTabDelimited: return QStringLiteral("TabDelimited");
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

void fillBoxWithCurrencyPosFormats(QWidget* box, const QString& currencySymbol, int selectFormat)
{
    if (!box)
        return;
    QStringList samples;
    for (int i = 0; i <= 3; ++i)
        samples << getCurrencyPosFormatSample(i, currencySymbol);
    fillCurrencyBox(box, samples, selectFormat);
}

void fillBoxWithCurrencyNegFormats(QWidget* box, const QString& currencySymbol, int selectFormat)
{
    if (!box || currencySymbol.trimmed().isEmpty())
        return;
    QStringList samples;
    for (int i = 0; i <= 15; ++i)
        samples << getCurrencyNegFormatSample(i, currencySymbol);
    fillCurrencyBox(box, samples, selectFormat);
}

int getTextColumnTypeFromName(const QString& typeName)
{
    using namespace Ado;
    static const struct { const char* name; int type; } names[] = {
        {"Integer", adSmallInt}, {"short", adSmallInt}, {"Long", adInteger},      {"Single", adSingle},
        {"Double", adDouble},    {"float", adDouble},   {"Currency", adCurrency}, {"DateTime", adDate},
        {"date", adDate},        {"Bit", adBoolean},    {"Byte", adUnsignedTinyInt}, {"Memo", adLongVarWChar},
        {"longchar", adLongVarWChar},
    };
    for (const auto& entry : names)
        if (typeName.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0)
            return entry.type;
    return adVarWChar;
}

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

void fillBoxWithTextColumnTypes(QWidget* box)
{
    const QStringList names = {"Text", "Long", "Double", "Currency", "DateTime",
                               "Memo", "Bit",  "Byte",   "Integer",  "Single"};
    if (auto* combo = qobject_cast<QComboBox*>(box)) {
        combo->clear();
        combo->addItems(names);
        combo->setCurrentIndex(0);
    } else if (auto* list = qobject_cast<QListWidget*>(box)) {
        list->clear();
        list->addItems(names);
        list->setCurrentRow(0);
    }
}

QString getFileFilterDescription() { return QStringLiteral("Text File (*.txt,*.csv,*.tab)"); }

QString getFileFilter()
{
    return getFileFilterDescription() + QStringLiteral("|*.txt;*.csv;*.tab|All files (*.*)|*.*");
}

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
