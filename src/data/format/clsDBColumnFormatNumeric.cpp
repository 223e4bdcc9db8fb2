/*
 * Shows a number with a fixed count of decimal places. getFormattedData gets a double from the
 * value and hands it to roundedText, which rounds on the decimal digits as text. The result is
 * read back in the C locale and printed in the user's locale. The other methods copy, compare,
 * read and write the count of places.
 */
#include "data/format/clsDBColumnFormatNumeric.h"

#include "data/format/modFormatIO.h"
#include "base/modClasses.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

RALLYON_REGISTER_CLASS(clsDBColumnFormatNumeric);

bool clsDBColumnFormatNumeric::assignObject(const clsDBColumnFormatNumeric* other)
{
    if (!other)
        return false;
    m_numDecimalPlaces = other->m_numDecimalPlaces;
    return true;
}

bool clsDBColumnFormatNumeric::assignObject(const infPersistentObject& other)
{
    return assignObject(dynamic_cast<const clsDBColumnFormatNumeric*>(&other));
}

bool clsDBColumnFormatNumeric::readObject(const QString& text)
{
    // An empty block reads as no decimal places.
    const auto& s = modFormatIO::serializer();
    // Older formats switched formatting off as a whole.
    if (s.hasTag(text, QStringLiteral("FormattingEnabled"))
        && !s.readBoolean(text, QStringLiteral("FormattingEnabled"), true)) {
        // Returns before NumDecimalPlaces is looked at, so a switched-off format ends with 0 even
        // if its text also holds a count.
        m_numDecimalPlaces = 0;
        return true;
    }
    m_numDecimalPlaces = s.readInt(text, QStringLiteral("NumDecimalPlaces"), 0);
    return true;
}

QString clsDBColumnFormatNumeric::writeObject() const
{
    const auto& s = modFormatIO::serializer();
    return s.writeBlock(getSaveTag(), s.writeValue(QStringLiteral("NumDecimalPlaces"), m_numDecimalPlaces))
        + modFormatIO::kCrLf;
}

bool clsDBColumnFormatNumeric::isSameAs(const clsDBColumnFormatNumeric* other) const
{
    return other && other->m_numDecimalPlaces == m_numDecimalPlaces;
}

QString clsDBColumnFormatNumeric::roundedText(double value, int places)
{
    // Limits the count to 0 to 30: -1 counts as 0 and 40 as 30.
    places = qBound(0, places, 30);
    // The sign is set aside and the digits come from the absolute value, so rounding up moves away
    // from zero on both sides.
    const bool negative = value < 0;
    // The shortest text that reads back as the value: 1.005 rounds as the user sees it.
    QString digits = QLocale::c().toString(std::fabs(value), 'f', QLocale::FloatingPointShortest);
    // A group comma left in would be treated as a digit by the carry below.
    digits.remove(QLatin1Char(','));
    qsizetype point = digits.indexOf(QLatin1Char('.'));
    QString whole = point < 0 ? digits : digits.left(point);
    QString fraction = point < 0 ? QString() : digits.mid(point + 1);
    // Only the first dropped digit decides. For 1.005 at two places the fraction is "005" and its
    // third digit is 5, so "100" goes up to "101" and the result is 1.01.
    bool roundUp = fraction.size() > places && fraction.at(places) >= QLatin1Char('5');
    fraction = fraction.left(places).leftJustified(places, QLatin1Char('0'));
    QString all = whole + fraction;
    if (roundUp) {
        int i = int(all.size()) - 1;
        // Carries from the right through the nines. 9.99 at one place starts as "99", turns into
        // "00" and gets a leading 1, giving "100" and so 10.0.
        while (i >= 0) {
            if (all.at(i) == QLatin1Char('9')) {
                all[i] = QLatin1Char('0');
                --i;
            } else {
                all[i] = QChar(all.at(i).unicode() + 1);
                break;
            }
        }
        if (i < 0)
            all.prepend(QLatin1Char('1'));
    }
    // The point is placed by counting from the right, so a digit added in front by the carry does
    // not shift it.
    QString result = places > 0 ? all.left(all.size() - places) + QLatin1Char('.') + all.right(places) : all;
    // Keeps a minus sign off a zero: -0.004 at two places gives 0.00.
    const bool isZero = !result.contains(QRegularExpression(QStringLiteral("[1-9]")));
    if (negative && !isZero)
        result.prepend(QLatin1Char('-'));
    return result;
}

QString clsDBColumnFormatNumeric::getFormattedData(const QVariant& value) const
{
    double number = 0;
    bool ok = false;
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        number = value.toDouble(&ok);
        break;
    // Types not listed above go through their text, so a bool, whose text is no number, gives an
    // empty result.
    default: {
        const QString text = value.toString().trimmed();
        if (text.isEmpty())
            return {};
        number = QLocale().toDouble(text, &ok);
        break;
    }
    }
    // Infinity and NaN end as empty text here, since roundedText needs real digits to work on.
    if (!ok || !std::isfinite(number))
        return {};
    const int places = qMax(0, m_numDecimalPlaces);
    // roundedText writes a decimal point whatever the region, so it is read back in the C locale.
    // Printing then keeps the rounding already made.
    const double rounded = QLocale::c().toDouble(roundedText(number, places), &ok);
    if (!ok)
        return {};
    QLocale locale;
    // The option is set on a local copy, so the application's default locale keeps its grouping.
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(rounded, 'f', places);
}

QString clsDBColumnFormatNumeric::getSampleData() const
{
    // The sample is written regionally because getFormattedData reads text that way. At 0 places
    // it shows -1235.
    return getFormattedData(QLocale().toString(-1234.56, 'f', 2));
}
