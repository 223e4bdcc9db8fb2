/*
 * Converts serial numbers between whole numbers, decimal text and symbols of an alphabet, and
 * compares them. The alphabet supplies the digits and, by its length, the radix; the code only
 * decides whether the system has a zero symbol, so callers must pass a code and alphabet that
 * belong together. Decimal text that fits 64 bits takes the same route as a number, and longer
 * text goes through long division. The object holds no state.
 */
#include "platform/SerialNumberArithmetic.h"

#include <QList>

#include <limits>

namespace {
const QString kDigits = QStringLiteral("0123456789");
const QString kUpper = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");

// The zero marker "-0-" also begins with a minus sign and must not count as negative.
bool isNegative(const QString& v) { return v.startsWith(u'-') && v != SerialNumberArithmetic::zeroMarker(); }

} // namespace

SerialNumberArithmetic& SerialNumberArithmetic::instance()
{
    static SerialNumberArithmetic arithmetic;
    return arithmetic;
}

QString SerialNumberArithmetic::getSymbols(int code) const
{
    switch (code) {
    case nsDecimal: return kDigits;
    case nsAlphabetic: return kUpper;
    case nsAlphabeticLower: return kUpper.toLower();
    case nsBinary: return QStringLiteral("01");
    case nsOctal: return QStringLiteral("01234567");
    case nsHexadecimal: return QStringLiteral("0123456789ABCDEF");
    case nsHexadecimalLower: return QStringLiteral("0123456789abcdef");
    case nsBase36: return kDigits + kUpper;
    case nsBase36Lower: return kDigits + kUpper.toLower();
    default: return {};
    }
}

int SerialNumberArithmetic::digitOf(const QString& alphabet, QChar symbol)
{
    const qsizetype i = alphabet.indexOf(symbol);
    return i < 0 ? 0 : int(i);
}

int SerialNumberArithmetic::compareMagnitudes(const QString& alphabet, const QString& a, const QString& b) const
{
    // A zero symbol leads nothing here, and a bijective value has no zero digit: the longer is larger.
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    for (int i = 0; i < a.size(); ++i) {
        const int da = digitOf(alphabet, a.at(i));
        const int db = digitOf(alphabet, b.at(i));
        if (da != db)
            return da < db ? -1 : 1;
    }
    return 0;
}

QString SerialNumberArithmetic::getLarger(const QString& alphabet, const QString& a, const QString& b) const
{
    // Ranks by sign first: -1 for negative, 0 for zero or empty, 1 for positive. Digits are
    // compared only when both ranks are equal and not zero.
    const auto rank = [](const QString& v) { return isNegative(v) ? -1 : v == zeroMarker() || v.isEmpty() ? 0 : 1; };
    const int ra = rank(a);
    const int rb = rank(b);
    if (ra != rb)
        return ra > rb ? a : b;
    if (ra == 0)
        return a;
    // Callers hand values without leading zeros; a bijective value has no zero to strip.
    const QString ma = ra < 0 ? a.mid(1) : a;
    const QString mb = rb < 0 ? b.mid(1) : b;
    const int c = compareMagnitudes(alphabet, ma, mb);
    if (c == 0)
        return a;
    // Between two negatives the smaller magnitude wins: for "-5" and "-3", c is 1 and ra is -1, so
    // b is returned.
    return (c > 0) == (ra > 0) ? a : b;
}

QString SerialNumberArithmetic::convertFromNumber(int code, const QString& alphabet, quint64 number) const
{
    const quint64 radix = quint64(alphabet.size());
    // A single symbol works only without a zero, as a tally: 3 in the alphabet "A" gives "AAA".
    // With a zero symbol, dividing by 1 would never bring the number down to 0.
    if (radix < 2 && !(radix == 1 && !hasZeroSymbol(code)))
        return {};
    if (hasZeroSymbol(code)) {
        QString out;
        // The loop runs at least once, so that 0 yields the zero symbol and not an empty text.
        do {
            out.prepend(alphabet.at(int(number % radix)));
            number /= radix;
        } while (number > 0);
        return out;
    }
    if (number == 0)
        return zeroMarker();
    QString out;
    while (number > 0) {
        // Taking one off first maps the digits 1 to radix onto the indexes 0 to radix - 1. For 28
        // in 26 letters: 27 gives index 1, "B", and leaves 1; then 0 gives "A", hence "AB".
        --number;
        out.prepend(alphabet.at(int(number % radix)));
        number /= radix;
    }
    return out;
}

QString SerialNumberArithmetic::getLargestValue(int code, const QString& alphabet) const
{
    return convertFromNumber(code, alphabet, quint64(std::numeric_limits<qint32>::max()));
}

QString SerialNumberArithmetic::convertFromDecimal(int code, const QString& alphabet, const QString& decimal) const
{
    const int radix = int(alphabet.size());
    const QString d = decimal.trimmed();
    if (radix < 1 || d.isEmpty())
        return {};
    for (QChar c : d)
        if (!c.isDigit() || c.unicode() > '9')
            return {};
    bool fits = false;
    const quint64 small = d.toULongLong(&fits);
    if (fits)
        return convertFromNumber(code, alphabet, small);
    // Longer than 64 bits: long division of the decimal digits by the radix.
    QList<int> digits;
    for (QChar c : d)
        digits.append(c.digitValue());
    QList<int> remainders;
    // Each pass divides the whole decimal number by the radix; the remainder is the next symbol
    // index from the right, and the quotient feeds the next pass.
    while (!(digits.size() == 1 && digits.first() == 0) && !digits.isEmpty()) {
        QList<int> quotient;
        int rest = 0;
        for (int digit : std::as_const(digits)) {
            rest = rest * 10 + digit;
            // Leading zeros of the quotient are dropped, so the digit list shrinks towards the
            // single 0 that ends the loop.
            if (!quotient.isEmpty() || rest / radix > 0)
                quotient.append(rest / radix);
            rest %= radix;
        }
        remainders.prepend(rest);
        digits = quotient.isEmpty() ? QList<int>{0} : quotient;
    }
    if (hasZeroSymbol(code)) {
        QString out;
        for (int r : std::as_const(remainders))
            out.append(alphabet.at(r));
        return out.isEmpty() ? QString(alphabet.at(0)) : out;
    }
    // Bijective: a positional digit 0 borrows one from the digit above it.
    for (int i = int(remainders.size()) - 1; i > 0; --i) {
        // Remainders 2, 0 in radix 26 (the number 52) become 1, 26, which is "AZ". A 0 that has
        // already lent one stands at -1, hence the test for <= 0; going right to left lets each
        // digit see that loan.
        if (remainders[i] <= 0) {
            remainders[i] += radix;
            remainders[i - 1] -= 1;
        }
    }
    // Lending can leave the top digit at 0, and a bijective value has no symbol for it.
    while (!remainders.isEmpty() && remainders.first() == 0)
        remainders.removeFirst();
    QString out;
    for (int r : std::as_const(remainders))
        out.append(alphabet.at(r - 1));
    return out.isEmpty() ? zeroMarker() : out;
}

qint64 SerialNumberArithmetic::convertToNumber64(int code, const QString& alphabet, const QString& value, bool* ok) const
{
    if (ok)
        *ok = false;
    const quint64 radix = quint64(alphabet.size());
    if (radix == 0)
        return 0;
    const bool negative = isNegative(value);
    const QString v = negative ? value.mid(1) : value;
    if (v == zeroMarker() || v.isEmpty()) {
        if (ok)
            *ok = true;
        return 0;
    }
    const quint64 limit = quint64(std::numeric_limits<qint64>::max());
    // Bijective digits count from 1, so "AA" is 1 * 26 + 1 = 27.
    const quint64 bonus = hasZeroSymbol(code) ? 0 : 1;
    quint64 n = 0;
    for (QChar c : v) {
        const quint64 digit = quint64(digitOf(alphabet, c)) + bonus;
        // Tests before multiplying, so that n * radix + digit cannot pass the limit; on overflow
        // ok stays false.
        if (n > (limit - digit) / radix)
            return 0;
        n = n * radix + digit;
    }
    if (ok)
        *ok = true;
    return negative ? -qint64(n) : qint64(n);
}

qint32 SerialNumberArithmetic::convertToNumber(int code, const QString& alphabet, const QString& value) const
{
    bool ok = false;
    const qint64 n = convertToNumber64(code, alphabet, value, &ok);
    // A result of 0 may mean zero or a value out of range; convertToNumber64 tells them apart
    // through ok.
    if (!ok || n > std::numeric_limits<qint32>::max() || n < std::numeric_limits<qint32>::min())
        return 0;
    return qint32(n);
}
