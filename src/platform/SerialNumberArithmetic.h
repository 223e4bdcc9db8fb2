#pragma once

#include <QString>

// The number systems of serial numbers: a value is a text of symbols of an alphabet, most
// significant first. Systems with a zero symbol count positionally; the two alphabetic systems
// have none and count bijectively ("A" is 1, "Z" 26, "AA" 27), "-0-" standing for zero.
class SerialNumberArithmetic
{
public:
    enum NumberSystem : int {
        nsDecimal = 0, nsAlphabetic = 1, nsAlphabeticLower = 2, nsBinary = 3, nsOctal = 4, nsHexadecimal = 5,
        nsHexadecimalLower = 6, nsBase36 = 7, nsBase36Lower = 8
    };

    static SerialNumberArithmetic& instance();

    static QString zeroMarker() { return QStringLiteral("-0-"); }

    int getBase(const QString& alphabet) const { return int(alphabet.size()); }
    // The symbols of a system in ascending order; the empty text for an unknown code.
    QString getSymbols(int code) const;
    bool hasZeroSymbol(int code) const { return code != nsAlphabetic && code != nsAlphabeticLower; }
    // The larger of two values (a when equal). A value beginning with "-" is below every other;
    // "-0-" is zero.
    QString getLarger(const QString& alphabet, const QString& a, const QString& b) const;
    static void swapValues(QString& a, QString& b) { a.swap(b); }
    // The largest signed 32-bit integer written in the alphabet.
    QString getLargestValue(int code, const QString& alphabet) const;
    // A non-negative decimal text of any length in the alphabet; empty text for a text that is
    // no non-negative decimal number or an empty alphabet.
    QString convertFromDecimal(int code, const QString& alphabet, const QString& decimal) const;
    // The value as a whole number; ok false (and 0) when it does not fit 64 bits or the alphabet is empty.
    qint64 convertToNumber64(int code, const QString& alphabet, const QString& value, bool* ok = nullptr) const;
    // The same held to 32 bits (0 when it does not fit).
    qint32 convertToNumber(int code, const QString& alphabet, const QString& value) const;
    // A value as it stands in the alphabet from a non-negative whole number.
    QString convertFromNumber(int code, const QString& alphabet, quint64 number) const;
    // The 0-based position of a symbol; 0 for a character outside the alphabet.
    static int digitOf(const QString& alphabet, QChar symbol);

private:
    SerialNumberArithmetic() = default;
    // Compares two unsigned values of one alphabet without leading zeros: -1, 0 or 1.
    int compareMagnitudes(const QString& alphabet, const QString& a, const QString& b) const;
};
