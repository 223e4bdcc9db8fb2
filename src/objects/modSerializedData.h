#pragma once

#include <QString>

class clsVFSerialNumber;

// Arithmetic on serial-number values written in a symbol alphabet (any length): sums,
// differences, an offset reduced into a range and a term brought back into its range. A
// character outside the alphabet counts as its first symbol.
namespace modSerializedData {

enum Direction : int { dirUp = 0, dirDown = 1 };

QString incrementText(int code, const QString& alphabet, const QString& value, const QString& increment);
// With a "-" in front when the result is negative.
QString decrementText(int code, const QString& alphabet, const QString& value, const QString& decrement);
// The offset (a non-negative decimal text of any length) reduced below the number of values
// from min to max; ok false when it cannot be worked out.
QString getRangeOffset(int code, const QString& alphabet, const QString& min, const QString& max,
                       const QString& offset, bool* ok = nullptr);
// The same for an offset held as a number.
QString getRangeOffset(int code, const QString& alphabet, const QString& min, const QString& max, quint64 offset,
                       bool* ok = nullptr);
QString wrapIntoRange(int code, const QString& alphabet, const QString& min, const QString& max, const QString& value,
                      int direction);
// The field's terms of positions 1 to 10, each followed by CR LF.
QString getSequencePreview(const clsVFSerialNumber* field);
QString getZeroSymbol(int code);
QString getOneSymbol(int code, const QString& alphabet);
bool isNegative(const QString& value);
// Leading zero symbols removed; a value of zeros only keeps one.
QString stripLeadingZeros(const QString& alphabet, const QString& value);

} // namespace modSerializedData
