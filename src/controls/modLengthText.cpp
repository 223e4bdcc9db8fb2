/*
 * Turns lengths held in thousandths into text of a chosen unit and back, and does the same for
 * line widths in points. Lengths follow the user's locale, while formatted widths use a plain
 * point.
 */
#include "controls/modLengthText.h"

#include "platform/MeasuringUnits.h"
#include "platform/NumberUtilities.h"
#include "text/modProductCaption.h"
#include "util/modMeasurements.h"

#include <QLocale>

#include <cmath>

namespace modLengthText {

QString formatLength(double thousandths, int unit)
{
    const double shown = MeasuringUnits::fromThousandths(thousandths, unit);
    // Starts from three decimals and strips zeros down to one: 2.500 becomes "2.5" and 2.000
    // becomes "2.0".
    QString text = QLocale().toString(shown, 'f', 3);
    const QChar point = QLocale().decimalPoint().at(0);
    // "0.0##": keep one decimal at least.
    while (text.endsWith(QLatin1Char('0')) && text.indexOf(point) < text.size() - 2)
        text.chop(1);
    // A tiny negative length rounds to "-0.0" and loses its sign here.
    if (text == QStringLiteral("-0") + point + QLatin1Char('0'))
        text.remove(0, 1);
    return text;
}

double readLength(const QString& text, int unit)
{
    bool ok = false;
    // The user's number form is tried first, then the plain form with a point.
    double shown = QLocale().toDouble(text.trimmed(), &ok);
    if (!ok)
        shown = text.trimmed().toDouble(&ok);
    // Unreadable or infinite input gives 0, which a caller cannot tell from a typed 0.
    if (!ok || !std::isfinite(shown))
        return 0;
    return MeasuringUnits::toThousandths(unit, shown);
}

bool isNumberCharacter(QChar character, bool allowNegative, bool decimal)
{
    if (character.isDigit())
        return true;
    // The point is accepted in every locale because readLength can fall back on it.
    if (decimal && (character == QLocale().decimalPoint().at(0) || character == QLatin1Char('.')))
        return true;
    return allowNegative && character == QLatin1Char('-');
}

double readWidthPoints(const QString& text) { return NumberUtilities::readLeadingNumber(text); }

QString formatWidthPoints(double points)
{
    // Zero, negative values and a value that is not a number all get the hairline caption.
    if (!(points > 0))
        return modProductCaption::captionHairline();
    const double rounded = NumberUtilities::roundHalfEven(points * 100.0) / 100.0;
    QString text = QString::number(rounded, 'f', 2);
    // The decimal point stops the loop, so 10.00 becomes "10." and then "10", keeping the zero of
    // the whole part.
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text + QLatin1Char(' ') + modMeasurements::getMeasuringUnitAbbreviation(MeasuringUnits::muPoints);
}

// Both ends count as in range; a value that is not a number does not.
bool isWidthInRange(double points) { return points >= 0 && points <= kMaxWidthPoints; }

} // namespace modLengthText
