#pragma once

#include <QString>
#include <QtGlobal>

// Numeric helpers: long division of digit texts, digit tests, whole numbers from texts and
// doubles, the least and greatest of three, and a range kept inside limits. None reports an
// error; a failure answers the neutral value (empty text, 0, 0.0, false).
namespace modNumericHandler {

// Exact long division of decimal digit texts of any length (no sign): the quotient without
// leading zeros ("0" when zero) and, in remainder, the remainder likewise. Empty texts when
// either text holds something other than digits or the divisor is zero.
QString divideNumericText(const QString& dividend, const QString& divisor, QString& remainder);
// True when the text is not empty and every character is a decimal digit.
bool areAllCharactersDigits(const QString& text);
// The whole number the text begins with after blanks (an optional sign, then digits); 0 when
// there is none or it does not fit in 32 bits.
qint32 getLongFromString(const QString& text);
double getMinOfThree(double a, double b, double c);
double getMaxOfThree(double a, double b, double c);
// The nearest whole number (a half to the even neighbour); 0 when the value does not fit in 32 bits.
qint32 getLongFromDouble(double value);
// Both ends into low..high, then in ascending order.
void clampRange(qint32& first, qint32& second, qint32 low, qint32 high);

} // namespace modNumericHandler
