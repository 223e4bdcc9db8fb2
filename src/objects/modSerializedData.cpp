/*
 * Adds and subtracts numbers written as strings of symbols, from the last symbol forward with a
 * carry or borrow, and builds range reduction and wrapping on that. Two kinds of number system run
 * through the same loops. With a zero symbol, the first symbol is worth 0; without one, it is
 * worth 1, and zero is written as a separate marker. incrementText and decrementText pass a signed
 * second operand to each other with its sign removed, while the first operand is read as unsigned.
 */
#include "objects/modSerializedData.h"

#include "base/modCLShare.h"
#include "objects/clsVFSerialNumber.h"
#include "platform/SerialNumberArithmetic.h"

namespace modSerializedData {

namespace {
SerialNumberArithmetic& arithmetic() { return SerialNumberArithmetic::instance(); }
int digit(const QString& alphabet, QChar c) { return SerialNumberArithmetic::digitOf(alphabet, c); }
bool sameText(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

void reportFailure(const QString& procedure)
{
    modCLShare::reportError(procedure, modCLShare::kErrRuntime, QStringLiteral("The alphabet of the number system is empty."));
}
} // namespace

// The marker for zero is excluded by name, so its spelling cannot make it count as negative.
bool isNegative(const QString& value) { return value.startsWith(u'-') && value != SerialNumberArithmetic::zeroMarker(); }

QString getZeroSymbol(int code)
{
    if (!arithmetic().hasZeroSymbol(code))
        return SerialNumberArithmetic::zeroMarker();
    const QString symbols = arithmetic().getSymbols(code);
    return symbols.isEmpty() ? QStringLiteral("0") : QString(symbols.at(0));
}

QString getOneSymbol(int code, const QString& alphabet)
{
    // In "0123456789" with a zero symbol, one is "1"; in an alphabet from A to Z without one, it
    // is "A". An alphabet too short for the index gives an empty text.
    const int at = arithmetic().hasZeroSymbol(code) ? 1 : 0;
    return at < alphabet.size() ? QString(alphabet.at(at)) : QString();
}

QString stripLeadingZeros(const QString& alphabet, const QString& value)
{
    if (alphabet.isEmpty())
        return value;
    int i = 0;
    // Stopping before the last symbol turns "000" into "0" and not into an empty text.
    while (i < value.size() - 1 && value.at(i) == alphabet.at(0))
        ++i;
    return value.mid(i);
}

QString incrementText(int code, const QString& alphabet, const QString& value, const QString& increment)
{
    const bool zeroSymbol = arithmetic().hasZeroSymbol(code);
    // Adding the marker changes nothing. This is tested before the sign, so the marker is not
    // taken for a negative number.
    if (increment == SerialNumberArithmetic::zeroMarker() && !zeroSymbol)
        return value;
    if (increment.startsWith(u'-'))
        return decrementText(code, alphabet, value, increment.mid(1));
    const int radix = arithmetic().getBase(alphabet);
    // Must come before the loop, which divides by the radix and indexes the alphabet.
    if (radix == 0) {
        reportFailure(QStringLiteral("incrementText"));
        return QStringLiteral("0");
    }
    // The marker is no digit string, so it becomes an empty operand that adds nothing.
    QString v = value == SerialNumberArithmetic::zeroMarker() ? QString() : value;
    QString inc = increment;
    if (zeroSymbol) {
        v = stripLeadingZeros(alphabet, v);
        inc = stripLeadingZeros(alphabet, inc);
    }
    // The loop runs over the length of v, so v has to be the longer operand.
    if (v.size() < inc.size())
        SerialNumberArithmetic::swapValues(v, inc);
    // Without a zero symbol each symbol is worth its index plus one. Adding two of them and going
    // back to an index leaves one extra, which this supplies.
    const int bonus = zeroSymbol ? 0 : 1;
    qsizetype i = v.size();
    qsizetype k = inc.size();
    int carry = 0;
    QString result;
    while (i != 0) {
        int s = k <= 0 ? carry : digit(alphabet, inc.at(k - 1)) + carry + bonus;
        s += digit(alphabet, v.at(i - 1));
        carry = s / radix;
        result.prepend(alphabet.at(s % radix));
        --i;
        --k;
        // Once the shorter operand is used up and nothing is carried, the remaining front symbols
        // are copied unchanged.
        if (carry == 0 && i > 0 && k <= 0)
            return v.left(i) + result;
    }
    // Without a zero symbol a carry of 1 is written with the first symbol, and the carry can reach
    // 2. From A to Z, "Z" plus "A" gives "AA", and "ZZ" plus "ZZ" gives "BAZ".
    if (carry > 0)
        result.prepend(alphabet.at(zeroSymbol ? carry : carry - 1));
    return result.isEmpty() ? getZeroSymbol(code) : result;
}

QString decrementText(int code, const QString& alphabet, const QString& value, const QString& decrement)
{
    const bool zeroSymbol = arithmetic().hasZeroSymbol(code);
    if (decrement == SerialNumberArithmetic::zeroMarker() && !zeroSymbol)
        return value;
    if (decrement.startsWith(u'-'))
        return incrementText(code, alphabet, value, decrement.mid(1));
    if (sameText(value, decrement))
        return zeroSymbol ? QStringLiteral("0") : SerialNumberArithmetic::zeroMarker();
    const int radix = arithmetic().getBase(alphabet);
    if (radix == 0) {
        reportFailure(QStringLiteral("decrementText"));
        return QStringLiteral("0");
    }
    QString v = value == SerialNumberArithmetic::zeroMarker() ? QString() : value;
    QString dec = decrement;
    if (zeroSymbol) {
        v = stripLeadingZeros(alphabet, v);
        dec = stripLeadingZeros(alphabet, dec);
        // Values that differ only in leading zeros, such as "007" and "7", become equal only after
        // the stripping.
        if (v == dec)
            return QString(alphabet.at(0));
    }
    QString sign;
    // The smaller value is always taken from the larger, so 3 minus 5 is worked out as 5 minus 3
    // and gets the sign. An empty v stands for zero and is swapped too.
    if (arithmetic().getLarger(alphabet, v, dec) != v || (v.isEmpty() && !dec.isEmpty())) {
        SerialNumberArithmetic::swapValues(v, dec);
        sign = QStringLiteral("-");
    }
    const int bonus = zeroSymbol ? 0 : 1;
    qsizetype i = v.size();
    qsizetype k = dec.size();
    int borrow = 0;
    QString result;
    while (i != 0) {
        const int s = k <= 0 ? borrow : digit(alphabet, dec.at(k - 1)) + borrow + bonus;
        int d = digit(alphabet, v.at(i - 1)) - s;
        if (d < 0) {
            d += radix;
            borrow = 1;
        } else {
            borrow = 0;
        }
        result.prepend(alphabet.at(d));
        --i;
        --k;
        if (borrow == 0 && i > 0 && k <= 0)
            return sign + v.left(i) + result;
    }
    if (!zeroSymbol) {
        // A borrow left at the end means the top position is used up. From A to Z, "AA" minus "A"
        // first yields "ZZ", and dropping the front symbol leaves "Z".
        if (borrow == 1)
            result.remove(0, 1);
    } else {
        // 100 minus 1 yields "099" here and becomes "99".
        result = stripLeadingZeros(alphabet, result);
    }
    if (result.isEmpty())
        return getZeroSymbol(code);
    return sign + result;
}

namespace {
QString reduceOffset(int code, const QString& alphabet, const QString& min, const QString& max, const QString& off,
                     bool* ok);
}

QString getRangeOffset(int code, const QString& alphabet, const QString& min, const QString& max,
                       const QString& offset, bool* ok)
{
    return reduceOffset(code, alphabet, min, max, arithmetic().convertFromDecimal(code, alphabet, offset), ok);
}

QString getRangeOffset(int code, const QString& alphabet, const QString& min, const QString& max, quint64 offset,
                       bool* ok)
{
    // An offset that fits a number needs no decimal text read back: it is written in the alphabet at once.
    return reduceOffset(code, alphabet, min, max,
                        alphabet.isEmpty() ? QString() : arithmetic().convertFromNumber(code, alphabet, offset), ok);
}

namespace {
// The offset, already written in the alphabet (empty when it could not be), reduced below the
// number of values from min to max.
QString reduceOffset(int code, const QString& alphabet, const QString& min, const QString& max, const QString& off,
                     bool* ok)
{
    if (ok)
        *ok = false;
    // A run of labels asks with one range again and again: its size is worked out once (an empty
    // alphabet is reported each time).
    struct Range {
        int code = -1;
        QString alphabet, min, max, count;
    };
    // Kept per thread, so no lock is needed. Every input of the count is part of the comparison,
    // and a new input that affects it must be added there.
    thread_local Range range;
    if (alphabet.isEmpty() || range.code != code || range.alphabet != alphabet || range.min != min || range.max != max) {
        // The count is max minus min plus one: 10 for the range 10 to 19. min must not exceed max,
        // because the difference is passed on as an unsigned value.
        range.count = incrementText(code, alphabet, decrementText(code, alphabet, max, min), getOneSymbol(code, alphabet));
        range.code = alphabet.isEmpty() ? -1 : code;
        range.alphabet = alphabet;
        range.min = min;
        range.max = max;
    }
    const QString count = range.count;
    if (off.isEmpty() || count.isEmpty())
        return {};
    if (ok)
        *ok = true;
    // An offset equal to the count is one full round and lands on zero; a smaller one is returned
    // as it is below.
    if (sameText(count, off))
        return getZeroSymbol(code);
    if (arithmetic().getLarger(alphabet, count, off) == count)
        return off;
    // The remainder is taken symbol by symbol, so an offset of any length is reduced exactly.
    bool countOk = false;
    // The offset may have any length, but the count has to fit a signed 64-bit number, otherwise
    // ok goes back to false.
    const qint64 n = arithmetic().convertToNumber64(code, alphabet, count, &countOk);
    if (!countOk || n <= 0) {
        if (ok)
            *ok = false;
        return {};
    }
    // The remainder stays below a 63-bit count, so multiplying it by a 32-bit radix and adding a
    // symbol cannot overflow 128 bits.
    const unsigned __int128 radix = unsigned(alphabet.size());
    const unsigned bonus = arithmetic().hasZeroSymbol(code) ? 0 : 1;
    unsigned __int128 rest = 0;
    // For count 10 and offset "23" in decimal digits, the remainder goes from 2 to 23 % 10, which
    // is 3.
    for (QChar c : off)
        rest = (rest * radix + unsigned(digit(alphabet, c)) + bonus) % quint64(n);
    return arithmetic().convertFromNumber(code, alphabet, quint64(rest));
}
} // namespace

QString wrapIntoRange(int code, const QString& alphabet, const QString& min, const QString& max, const QString& value,
                      int direction)
{
    const QString one = getOneSymbol(code, alphabet);
    if (direction == dirUp) {
        if (sameText(value, max) || arithmetic().getLarger(alphabet, max, value) != value)
            return value;
        // One is taken off the overshoot because the first value past max lands on min itself. In
        // the range 10 to 19, 22 overshoots by 3 and becomes 10 + 2 = 12.
        return incrementText(code, alphabet, min,
                             decrementText(code, alphabet, decrementText(code, alphabet, value, max), one));
    }
    if (direction == dirDown) {
        if (sameText(value, min) || arithmetic().getLarger(alphabet, min, value) != min)
            return value;
        // The mirror case counts back from max: 7 falls short of 10 by 3 and becomes 19 - 2 = 17.
        return decrementText(code, alphabet, max,
                             decrementText(code, alphabet, decrementText(code, alphabet, min, value), one));
    }
    return value;
}

QString getSequencePreview(const clsVFSerialNumber* field)
{
    if (!field)
        return {};
    QString preview;
    for (int position = 1; position <= 10; ++position)
        preview += field->generateSerialNumber(position) + QStringLiteral("\r\n");
    return preview;
}

} // namespace modSerializedData
