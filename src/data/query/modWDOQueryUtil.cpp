/*
 * Tests, escapes and parses the texts and values that queries work with, and sorts ADO type codes
 * into groups. escapeLiteral builds on escapeLikePattern, and joinCollection and splitCollection
 * are a pair that must change together. parseNumber and parseDateTime try fixed formats before
 * regional ones and write their output argument only on success.
 */
#include "data/query/modWDOQueryUtil.h"

#include "platform/recordset/AdoNative.h"
#include "platform/recordset/AdoTypes.h"
#include "text/modL10.h"
#include "text/modProductCaption.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QSqlDatabase>

#include <cmath>

namespace modWDOQueryUtil {

// Zero, false and a text of blanks are not empty; only invalid or null values and strings or byte
// arrays of length zero are.
bool isEmptyValue(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return true;
    if (value.typeId() == QMetaType::QByteArray)
        return value.toByteArray().isEmpty();
    if (value.typeId() == QMetaType::QString)
        return value.toString().isEmpty();
    return false;
}

bool isEmptyText(const QString& text) { return text.isEmpty(); }

bool textsEqual(const QString& a, const QString& b, bool ignoreCase)
{
    return a.compare(b, ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive) == 0;
}

// The escape character is escaped as well, otherwise one in the given text would swallow the
// character after it. The text 5%_ gains two characters, one before the percent sign and one
// before the underscore.
QString escapeLikePattern(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'%' || c == u'_' || c == QChar(kLikeEscape))
            out += QChar(kLikeEscape);
        out += c;
    }
    return out;
}

QString escapeLiteral(const QString& text, bool forLikePattern, QChar quote)
{
    QString out = forLikePattern ? escapeLikePattern(text) : text;
    out.replace(quote, QString(quote) + quote);
    // A NUL cannot stand in a literal on every engine; it is dropped from the shown text.
    out.remove(QChar(0));
    return out;
}

namespace {
const QChar kSep = u'|';
const QChar kEsc = u'\\';
}

// A bar or backslash inside an item gets a backslash before it, so the items a|b and c give
// a\|b|c. An empty list gives an empty text.
QString joinCollection(const QStringList& items)
{
    QString out;
    for (int i = 0; i < items.size(); ++i) {
        if (i > 0)
            out += kSep;
        for (const QChar c : items.at(i)) {
            if (c == kSep || c == kEsc)
                out += kEsc;
            out += c;
        }
    }
    // One empty name must still read back as one name.
    if (items.size() == 1 && items.first().isEmpty())
        out = QString(kEsc) + u'0';
    return out;
}

QStringList splitCollection(const QString& text)
{
    QStringList items;
    if (text.isEmpty())
        return items;
    // This test must come before the loop, which would read the same two characters as the item 0.
    // No other list produces them, because joinCollection doubles a backslash that belongs to an
    // item.
    if (text == QString(kEsc) + u'0')
        return QStringList{QString()};
    QString current;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == kEsc && i + 1 < text.size()) {
            current += text.at(++i);
        } else if (c == kSep) {
            items.append(current);
            current.clear();
        } else {
            current += c;
        }
    }
    // The last item has no bar after it and is added here, so "a|" reads back as a and an empty
    // item.
    items.append(current);
    return items;
}

// The position counts from one. The character after the keyword is not looked at, so "and" is
// found at 1 in "Android".
bool isKeywordAt(const QString& text, int position, const QString& keyword)
{
    if (position < 1 || keyword.isEmpty())
        return false;
    return text.mid(position - 1, keyword.size()).compare(keyword, Qt::CaseInsensitive) == 0;
}

bool isTextType(int t)
{
    using namespace Ado;
    return t == adBSTR || t == adGUID || t == adChar || t == adWChar || (t >= adVarChar && t <= adLongVarWChar);
}
bool isNumericType(int t)
{
    using namespace Ado;
    switch (t) {
    case adSmallInt: case adInteger: case adSingle: case adDouble: case adCurrency: case adDecimal: case adTinyInt:
    case adUnsignedTinyInt: case adUnsignedSmallInt: case adUnsignedInt: case adBigInt: case adUnsignedBigInt:
    case adNumeric: case adVarNumeric:
        return true;
    default:
        return false;
    }
}
bool isDateType(int t)
{
    using namespace Ado;
    return t == adDate || t == adFileTime || t == adDBDate || t == adDBTime || t == adDBTimeStamp;
}
bool isBooleanType(int t) { return t == Ado::adBoolean; }
bool isBinaryType(int t) { return t == Ado::adBinary || t == Ado::adVarBinary || t == Ado::adLongVarBinary; }
bool isSupportedType(int t)
{
    return isTextType(t) || isNumericType(t) || isDateType(t) || isBooleanType(t) || isBinaryType(t);
}

// A text with a defined size of 255 passes; one with 256 or 0 does not.
bool isMatchType(int t, int definedSize)
{
    using namespace Ado;
    if (t == adDouble)
        return true;
    // Short texts and whole numbers can be matched exactly; memo texts and fractions cannot.
    if (isTextType(t) && t != adLongVarChar && t != adLongVarWChar && definedSize > 0 && definedSize <= 255)
        return true;
    switch (t) {
    case adSmallInt: case adInteger: case adTinyInt: case adUnsignedTinyInt: case adUnsignedSmallInt:
    case adUnsignedInt: case adBigInt: case adUnsignedBigInt: case adDate: case adDBDate: case adDBTimeStamp:
        return true;
    default:
        return false;
    }
}

// Reads a number at the start and ignores the rest: "12.5 kg" gives 12.5, and "1,5" gives 1
// because only a point is taken as the decimal sign. Without a number the result is 0, so ok is
// needed to tell that from a real zero.
double leadingNumber(const QString& text, bool* ok)
{
    static const QRegularExpression re(QStringLiteral("^\\s*([-+]?(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d+)?)"));
    const QRegularExpressionMatch m = re.match(text);
    if (ok)
        *ok = m.hasMatch();
    return m.hasMatch() ? m.captured(1).toDouble() : 0.0;
}

bool parseBoolean(const QString& text)
{
    const QString v = text.trimmed();
    return v.compare(u"true", Qt::CaseInsensitive) == 0 || v.compare(u"yes", Qt::CaseInsensitive) == 0
           || v.compare(modProductCaption::captionTrue(), Qt::CaseInsensitive) == 0
           || v.compare(modProductCaption::captionYes(), Qt::CaseInsensitive) == 0;
}

bool isTrueText(const QString& text)
{
    const QString v = text.trimmed();
    return v.compare(u"true", Qt::CaseInsensitive) == 0
           || v.compare(modProductCaption::captionTrue(), Qt::CaseInsensitive) == 0;
}

bool parseNumber(const QString& text, QVariant& number)
{
    const QString v = text.trimmed();
    if (v.isEmpty())
        return false;
    // Whole numbers are tried first so that large ones stay exact instead of being rounded to a
    // double. The plain format comes before the regional one, so "1.5" is one and a half in any
    // locale, and "1,5" is left to the regional reading.
    bool ok = false;
    const qlonglong whole = v.toLongLong(&ok);
    if (ok) {
        number = whole;
        return true;
    }
    double d = v.toDouble(&ok);
    if (!ok)
        d = QLocale().toDouble(v, &ok);
    if (!ok || !std::isfinite(d))
        return false;
    number = d;
    return true;
}

bool parseDateTime(const QString& text, QVariant& dateTime)
{
    const QString v = text.trimmed();
    if (v.isEmpty())
        return false;
    // The year-first forms go before the regional ones, so 2024-03-04 means the same day in any
    // locale.
    QDateTime dt = QDateTime::fromString(v, Qt::ISODateWithMs);
    if (!dt.isValid())
        dt = QDateTime::fromString(v, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!dt.isValid())
        dt = QDateTime::fromString(v, QStringLiteral("yyyy-MM-dd HH:mm"));
    if (dt.isValid()) {
        dateTime = dt;
        return true;
    }
    QDate d = QDate::fromString(v, Qt::ISODate);
    const QLocale loc;
    if (!d.isValid())
        d = loc.toDate(v, QLocale::ShortFormat);
    if (!d.isValid())
        d = loc.toDate(v, QLocale::LongFormat);
    if (!d.isValid()) {
        // Users type four-digit years where the regional short format has two.
        QString longYear = loc.dateFormat(QLocale::ShortFormat);
        // "dd.MM.yy" becomes "dd.MM.yyyy"; the test keeps a format that already has four letters
        // from growing to eight.
        if (!longYear.contains(QStringLiteral("yyyy")))
            longYear.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
        d = QDate::fromString(v, longYear);
    }
    if (d.isValid()) {
        dateTime = QDateTime(d, QTime(0, 0));
        return true;
    }
    for (const auto fmt : {QLocale::ShortFormat, QLocale::LongFormat}) {
        dt = loc.toDateTime(v, fmt);
        // The short or long date is also tried with the long time format, a mix the locale's own
        // date-time formats need not cover.
        if (!dt.isValid())
            dt = QDateTime::fromString(v, loc.dateFormat(fmt) + u' ' + loc.timeFormat(QLocale::LongFormat));
        if (dt.isValid()) {
            dateTime = dt;
            return true;
        }
    }
    return false;
}

void ensureUnicodeCaseFolding(const QSqlDatabase& database)
{
    // Registered under a name of our own: overriding lower() would break expression indexes
    // that other connections read.
    AdoNative::registerCaseFolding(database);
}

} // namespace modWDOQueryUtil
