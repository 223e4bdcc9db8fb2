/*
 * Works on decimal digit texts character by character, so their length is not bound by an integer
 * type, and turns texts and doubles into 32-bit numbers. The division first checks both texts,
 * then brings down one dividend digit at a time and finds each quotient digit by repeated
 * subtraction. Its comparing and subtracting helpers rely on operands stripped of leading zeros,
 * so each intermediate result is stripped again before the next step.
 */
#include "util/modNumericHandler.h"

#include "platform/NumberUtilities.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace modNumericHandler {

namespace {
QString withoutLeadingZeros(const QString& digits)
{
    qsizetype i = 0;
    // Stops before the last digit, so "000" becomes "0" and not an empty text.
    while (i < digits.size() - 1 && digits.at(i) == u'0')
        ++i;
    return digits.isEmpty() ? QStringLiteral("0") : digits.mid(i);
}

// Both without leading zeros.
int compareDigits(const QString& a, const QString& b)
{
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    // With equal lengths the character order is the numeric order; the length test above holds
    // only because neither text has leading zeros.
    return a.compare(b);
}

// a - b for a not below b, both without leading zeros.
QString subtractDigits(const QString& a, const QString& b)
{
    QString result(a.size(), u'0');
    int borrow = 0;
    for (qsizetype i = a.size() - 1, j = b.size() - 1; i >= 0; --i, --j) {
        // Positions left of b count as 0. For "100" - "7" the digits from the right are 3, 9 and 0
        // with two borrows, giving "093" and then "93".
        int d = a.at(i).digitValue() - borrow - (j >= 0 ? b.at(j).digitValue() : 0);
        borrow = d < 0 ? 1 : 0;
        result[i] = QChar(u'0' + (d + 10 * borrow));
    }
    return withoutLeadingZeros(result);
}
} // namespace

QString divideNumericText(const QString& dividend, const QString& divisor, QString& remainder)
{
    // Emptied before the checks so that a refused input leaves no old remainder; the caller must
    // therefore pass a different string from the dividend and the divisor.
    remainder.clear();
    if (!areAllCharactersDigits(dividend) || !areAllCharactersDigits(divisor))
        return {};
    const QString d = withoutLeadingZeros(divisor);
    if (d == u"0")
        return {};
    QString quotient;
    QString current = QStringLiteral("0");
    // For "1234" by "12" the running value goes 1, 12, 3, 34 and the quotient digits are 0, 1, 0,
    // 2: quotient "102", remainder "10".
    for (const QChar digit : dividend) {
        current = withoutLeadingZeros(current + digit);
        int q = 0;
        // The running value is below the divisor before a digit is added, so at most nine
        // subtractions follow and q stays a single digit.
        while (compareDigits(current, d) >= 0) {
            current = subtractDigits(current, d);
            ++q;
        }
        quotient += QChar(u'0' + q);
    }
    remainder = current;
    return withoutLeadingZeros(quotient);
}

bool areAllCharactersDigits(const QString& text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

qint32 getLongFromString(const QString& text)
{
    const QString t = text.trimmed();
    qsizetype end = 0;
    if (end < t.size() && (t.at(end) == u'-' || t.at(end) == u'+'))
        ++end;
    const qsizetype digitsStart = end;
    while (end < t.size() && t.at(end) >= u'0' && t.at(end) <= u'9')
        ++end;
    if (end == digitsStart)
        return 0;
    bool ok = false;
    // Only the sign and digits are converted, so " -12abc" gives -12; digits too large for 32 bits
    // make toInt fail and give 0.
    const qint32 value = t.left(end).toInt(&ok);
    return ok ? value : 0;
}

double getMinOfThree(double a, double b, double c) { return std::min({a, b, c}); }
double getMaxOfThree(double a, double b, double c) { return std::max({a, b, c}); }

qint32 getLongFromDouble(double value) { return NumberUtilities::toInt32(value).value_or(0); }

void clampRange(qint32& first, qint32& second, qint32 low, qint32 high)
{
    first = NumberUtilities::larger(low, NumberUtilities::smaller(high, first));
    second = NumberUtilities::larger(low, NumberUtilities::smaller(high, second));
    // Each end is limited on its own first, so a reversed pair is still accepted: 5 and -3 within
    // 0..10 become 5 and 0, then 0 and 5.
    if (first > second)
        std::swap(first, second);
}

} // namespace modNumericHandler
