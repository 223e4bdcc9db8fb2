#pragma once

#include <QString>

// The texts of the length boxes: the number box's "0.0##" numbers in a display unit and the
// line-width box's widths in points. Lengths cross in thousandths of an inch.
namespace modLengthText {

// The number box: a length shown in the unit with one to three decimals, in the user's number form.
QString formatLength(double thousandths, int unit);
// The typed text in the unit as thousandths; a text that is no number reads as 0.
double readLength(const QString& text, int unit);
// Whether a typed character may go into a decimal (or whole) number; negative where allowed.
bool isNumberCharacter(QChar character, bool allowNegative, bool decimal = true);

constexpr double kMaxWidthPoints = 72.0;
// The width in points of a line-width text: the leading number ("Hairline" and other words read 0).
double readWidthPoints(const QString& text);
// Two decimals, halves to even, shortest form, a blank and the unit caption; "Hairline" at 0 or below.
QString formatWidthPoints(double points);
bool isWidthInRange(double points);

} // namespace modLengthText
