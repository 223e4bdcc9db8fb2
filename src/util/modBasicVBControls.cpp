/*
 * Controls what can be entered for a database column, in two stages. While the user types,
 * filterKey accepts or swallows a key; once the text is complete, validateNumberText rounds,
 * limits or reformats it. Both choose their rules by the ADO column type. filterKey answers 0 for
 * a swallowed key and may also move the caret or drop the selection in the box state it is given,
 * so a caller has to take over that state along with the key.
 */
#include "util/modBasicVBControls.h"

#include "platform/recordset/AdoTypes.h"

#include <QDateTime>
#include <QLocale>

#include <cmath>
#include <limits>
#include <optional>

namespace modBasicVBControls {
namespace {

// Types not listed, the unsigned ones among them, make filterKey refuse a minus sign.
bool isSignedType(int type)
{
    switch (type) {
    case Ado::adSmallInt: case Ado::adInteger: case Ado::adSingle: case Ado::adDouble: case Ado::adCurrency:
    case Ado::adDecimal: case Ado::adTinyInt: case Ado::adBigInt: case Ado::adNumeric: case Ado::adVarNumeric:
        return true;
    default:
        return false;
    }
}

bool holdsSeparator(const QString& text) { return text.contains(u'.') || text.contains(u','); }

// The start is held within the text and a negative length counts as none, so a stale selection
// yields a shorter or empty text.
QString selectedText(const TextBoxState& box)
{
    const int start = qBound(0, box.selStart, int(box.text.size()));
    return box.text.mid(start, qMax(0, box.selLength));
}

// A digit typed in front of a minus sign goes after it.
void moveCaretBehindMinus(TextBoxState& box)
{
    // With "-5" and the caret in front, typing 3 gives "-35" and not "3-5". A selection is left
    // alone, because the key replaces it.
    if (box.text.contains(u'-') && box.selStart == 0 && box.selLength == 0)
        box.selStart = 1;
}

// The limits of the whole-number types, as text.
struct Range {
    double upper;
    double lower;
};

// Types without an entry, such as adBigInt, get no range, and validateNumberText then neither
// rounds nor limits them.
std::optional<Range> wholeNumberRange(int type)
{
    switch (type) {
    case Ado::adSmallInt: return Range{32767.0, -32768.0};
    case Ado::adInteger: return Range{2147483647.0, -2147483648.0};
    case Ado::adTinyInt: return Range{127.0, -128.0};
    case Ado::adUnsignedTinyInt: return Range{255.0, 0.0};
    case Ado::adUnsignedSmallInt: return Range{65535.0, 0.0};
    case Ado::adUnsignedInt: return Range{4294967295.0, 0.0};
    default: return std::nullopt;
    }
}

// The comparison turns negative zero into plain zero: -0.4 rounds to -0 and would otherwise be
// written as "-0".
QString plainDigits(double value) { return QString::number(value == 0.0 ? 0.0 : value, 'f', 0); }

// The C form is tried first, so "1.5" means the same under every locale; text it cannot read gets
// a second try in the user's locale. Infinite values and NaN count as unreadable.
std::optional<double> readNumber(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    bool ok = false;
    double value = QLocale::c().toDouble(t, &ok);
    if (!ok)
        value = QLocale().toDouble(t, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Tries the user's short and long forms before the ISO ones. A date alone gets midnight and a time
// alone gets 30 December 1899, the two marks by which generalDate later leaves out the missing
// half.
std::optional<QDateTime> readDateTime(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    const QLocale locale;
    for (QLocale::FormatType format : {QLocale::ShortFormat, QLocale::LongFormat}) {
        const QDateTime dt = locale.toDateTime(t, format);
        if (dt.isValid())
            return dt;
        const QDate d = locale.toDate(t, format);
        if (d.isValid())
            return QDateTime(d, QTime(0, 0));
        const QTime tm = locale.toTime(t, format);
        if (tm.isValid())
            return QDateTime(QDate(1899, 12, 30), tm);
    }
    if (const QDateTime dt = QDateTime::fromString(t, Qt::ISODateWithMs); dt.isValid())
        return dt;
    if (const QDate d = QDate::fromString(t, Qt::ISODate); d.isValid())
        return QDateTime(d, QTime(0, 0));
    if (const QTime tm = QTime::fromString(t, Qt::ISODate); tm.isValid())
        return QDateTime(QDate(1899, 12, 30), tm);
    return std::nullopt;
}

// The general date form: the date alone at midnight, the time alone on the zero day.
QString generalDate(const QDateTime& value)
{
    const QLocale locale;
    // The zero day is tested before midnight, so midnight on that day is shown as a time and not
    // as a date in 1899.
    if (value.date() == QDate(1899, 12, 30))
        return locale.toString(value.time(), QLocale::LongFormat);
    if (value.time() == QTime(0, 0))
        return locale.toString(value.date(), QLocale::ShortFormat);
    return locale.toString(value.date(), QLocale::ShortFormat) + u' ' + locale.toString(value.time(), QLocale::LongFormat);
}

QString currencyText(double value)
{
    // Currency keeps four decimals; trailing zeros are not written.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QString text = locale.toString(std::round(value * 10000.0) / 10000.0, 'f', 4);
    const QString point = locale.decimalPoint();
    // Four decimals are present at this point, so the loop stops at the decimal point at the
    // latest and zeros of the whole part survive: "100.0000" becomes "100." and then "100".
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(point))
        text.chop(point.size());
    return text;
}

} // namespace

qint16 toCheckBoxValue(bool flag) { return flag ? vbChecked : vbUnchecked; }

int filterKey(int columnType, int key, TextBoxState& box)
{
    if (key <= 0)
        return key;
    // Columns that are not numeric refuse only square brackets and the backtick.
    if (!AdoTypeUtilities::isNumericType(columnType))
        return (key == '[' || key == ']' || key == '`') ? 0 : key;

    if (key >= '0' && key <= '9') {
        moveCaretBehindMinus(box);
        return key;
    }
    if (key == '.' || key == ',') {
        if (!AdoTypeUtilities::isDecimalType(columnType))
            return 0;
        // A second separator is accepted only when the selection covers the present one and the
        // key will replace it.
        if (!box.text.isEmpty() && holdsSeparator(box.text) && !holdsSeparator(selectedText(box)))
            return 0;
        moveCaretBehindMinus(box);
        return key;
    }
    if (key == '-') {
        if (!isSignedType(columnType))
            return 0;
        if (box.text.isEmpty())
            return key;
        if (!box.text.contains(u'-')) {
            // A minus typed inside a number goes to its front: "12" with the caret after the 1
            // becomes "-12". The selection is dropped so that the sign does not overwrite digits.
            if (box.selStart > 0) {
                box.selStart = 0;
                box.selLength = 0;
            }
            return key;
        }
        // A second minus is accepted only when it replaces the first.
        return selectedText(box).contains(u'-') ? key : 0;
    }
    return key == kKeyBackspace ? key : 0;
}

// Reads the number a text begins with and ignores the rest: "12abc" gives 12, "abc" gives 0. A
// value too large for a double also gives 0.
double leadingNumber(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text.at(i).isSpace())
        ++i;
    QString number;
    if (i < n && (text.at(i) == u'-' || text.at(i) == u'+'))
        number += text.at(i++);
    bool digits = false;
    while (i < n && text.at(i).isDigit())
        number += text.at(i++), digits = true;
    if (i < n && text.at(i) == u'.') {
        number += text.at(i++);
        while (i < n && text.at(i).isDigit())
            number += text.at(i++), digits = true;
    }
    if (!digits)
        return 0.0;
    if (i < n && (text.at(i) == u'e' || text.at(i) == u'E')) {
        qsizetype j = i + 1;
        // The exponent is collected apart and joined only once it has a digit, so "1.5e" still
        // reads as 1.5.
        QString exponent = QStringLiteral("e");
        if (j < n && (text.at(j) == u'-' || text.at(j) == u'+'))
            exponent += text.at(j++);
        bool expDigits = false;
        while (j < n && text.at(j).isDigit())
            exponent += text.at(j++), expDigits = true;
        if (expDigits)
            number += exponent;
    }
    bool ok = false;
    const double value = QLocale::c().toDouble(number, &ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

void validateNumberText(int columnType, QString& text)
{
    if (const std::optional<Range> range = wholeNumberRange(columnType)) {
        // Readable text is rounded first, then measured: for adSmallInt "2.5" becomes "2", "3.5"
        // becomes "4" and "40000" ends as "32767". Unreadable text is measured by its leading
        // number, so "abc" counts as 0 and stays where 0 is in range.
        if (const std::optional<double> value = readNumber(text))
            text = plainDigits(std::nearbyint(*value)); // the default rounding mode takes halves to even
        const double number = leadingNumber(text);
        if (number > range->upper)
            text = plainDigits(range->upper);
        else if (number < range->lower)
            text = plainDigits(range->lower);
        return;
    }
    if (columnType == Ado::adCurrency) {
        // Rounds to four decimals, 12.34567 to 12.3457 in the user's decimal notation; unreadable
        // text stays as typed.
        if (const std::optional<double> value = readNumber(text))
            text = currencyText(*value);
        return;
    }
    if (columnType == Ado::adDate || columnType == Ado::adDBDate || columnType == Ado::adDBTime
        || columnType == Ado::adDBTimeStamp) {
        // Text that no date or time form fits is left as typed.
        if (const std::optional<QDateTime> value = readDateTime(text))
            text = generalDate(*value);
    }
}

} // namespace modBasicVBControls
