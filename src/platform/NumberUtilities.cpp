/*
 * Does 32-bit arithmetic by computing in 64 bits and checking the result on the way back, rounds
 * doubles, and reads numbers from loosely written text. The arithmetic and roundToInt32 report
 * failure by throwing through fail, toInt32 returns none, and readLeadingNumber returns 0.
 */
#include "platform/NumberUtilities.h"

#include <cmath>
#include <limits>

namespace NumberUtilities {

void fail(int number, const char* description) { throw StepFailure{number, description}; }

namespace {
qint32 checked(qint64 value)
{
    if (value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        fail(kErrOverflow, "Overflow");
    return qint32(value);
}
}

qint32 add(qint32 a, qint32 b) { return checked(qint64(a) + b); }
qint32 sub(qint32 a, qint32 b) { return checked(qint64(a) - b); }
qint32 mul(qint32 a, qint32 b) { return checked(qint64(a) * b); }
// Negated in 64 bits, because -2147483648 has no positive 32-bit counterpart and must end in the
// overflow failure.
qint32 absolute(qint32 a) { return checked(a < 0 ? -qint64(a) : qint64(a)); }

qint32 divide(qint32 a, qint32 b)
{
    if (b == 0)
        fail(kErrDivisionByZero, "Division by zero");
    // -2147483648 divided by -1 is 2147483648, which only the check catches.
    return checked(qint64(a) / b);
}

double roundHalfEven(double value)
{
    const double lower = std::floor(value);
    const double diff = value - lower;
    if (diff < 0.5)
        return lower;
    if (diff > 0.5)
        return lower + 1.0;
    // An exact half: 3.5 has the odd lower neighbour 3 and gives 4, while -2.5 has lower -3 and
    // gives -2.
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

std::optional<qint32> toInt32(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double r = roundHalfEven(value);
    // Tested after rounding: 2147483647.4 still fits, 2147483647.5 rounds up and does not.
    if (r < double(std::numeric_limits<qint32>::min()) || r > double(std::numeric_limits<qint32>::max()))
        return std::nullopt;
    return qint32(r);
}

qint32 roundToInt32(double value)
{
    const std::optional<qint32> r = toInt32(value);
    if (!r)
        fail(kErrOverflow, "Overflow");
    return *r;
}

namespace {
bool isSkipped(QChar c) { return c == u' ' || c == u'\t' || c == u'\n'; }

int digitValue(QChar c, int base)
{
    int v = -1;
    if (c >= u'0' && c <= u'9')
        v = c.unicode() - '0';
    else if (c.toLower() >= u'a' && c.toLower() <= u'f')
        v = c.toLower().unicode() - 'a' + 10;
    // A digit must be below the base, so an 8 ends an octal number.
    return v >= 0 && v < base ? v : -1;
}
}

double readLeadingNumber(const QString& text)
{
    QString s;
    s.reserve(text.size());
    // Blanks inside the number vanish too, so "1 234" reads as 1234.
    for (const QChar c : text)
        if (!isSkipped(c))
            s += c;
    qsizetype i = 0;
    if (s.startsWith(u'&') && s.size() > 1) {
        const QChar kind = s.at(1).toUpper();
        const int base = kind == u'H' ? 16 : kind == u'O' ? 8 : 0;
        if (base == 0)
            return 0;
        double value = 0;
        // "&H1F" gives 1 * 16 + 15 = 31; with no valid digit the value stays 0.
        for (i = 2; i < s.size() && digitValue(s.at(i), base) >= 0; ++i)
            value = value * base + digitValue(s.at(i), base);
        return value;
    }
    QString number;
    if (i < s.size() && (s.at(i) == u'+' || s.at(i) == u'-'))
        number += s.at(i++);
    bool point = false;
    bool digits = false;
    for (; i < s.size(); ++i) {
        const QChar c = s.at(i);
        // isDigit also accepts digits of other scripts; the second test keeps to ASCII.
        if (c.isDigit() && c.unicode() < 128) {
            digits = true;
            number += c;
        } else if (c == u'.' && !point) {
            point = true;
            number += c;
        } else {
            break;
        }
    }
    if (!digits)
        return 0;
    // An exponent only when digits follow it.
    if (i < s.size() && (s.at(i).toUpper() == u'E' || s.at(i).toUpper() == u'D')) {
        qsizetype j = i + 1;
        // D marks an exponent as E does but is passed on as e: "1.5D2" gives 150.
        QString exponent = QStringLiteral("e");
        if (j < s.size() && (s.at(j) == u'+' || s.at(j) == u'-'))
            exponent += s.at(j++);
        const qsizetype firstDigit = j;
        while (j < s.size() && s.at(j).isDigit() && s.at(j).unicode() < 128)
            exponent += s.at(j++);
        // "1E+" has no exponent digits and reads as 1.
        if (j > firstDigit)
            number += exponent;
    }
    return number.toDouble();
}

} // namespace NumberUtilities
