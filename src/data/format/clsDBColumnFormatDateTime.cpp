/*
 * Formats dates and times by stored pattern indexes and reads text as dates and times.
 * getFormattedData first builds a pattern from the option and the indexes, then brings the value
 * into a QDateTime, sending text through parseDateTime, and prints it in the user's locale.
 * parseDateTime tries the regional forms before the ISO forms, and the first match wins. A time
 * without a date is carried on 30 December 1899, so one type serves all cases.
 */
#include "data/format/clsDBColumnFormatDateTime.h"

#include "data/format/modFormatIO.h"
#include "data/kinds/HelperUtilities.h"
#include "base/modClasses.h"
#include "platform/Clock.h"

#include <QLocale>

RALLYON_REGISTER_CLASS(clsDBColumnFormatDateTime);


bool clsDBColumnFormatDateTime::assignObject(const clsDBColumnFormatDateTime* other)
{
    // Null, also from a failed cast in the overload below, leaves all three settings as they are.
    if (!other)
        return false;
    m_dateTimeOption = other->m_dateTimeOption;
    m_dateFormat = other->m_dateFormat;
    m_timeFormat = other->m_timeFormat;
    return true;
}

bool clsDBColumnFormatDateTime::assignObject(const infPersistentObject& other)
{
    return assignObject(dynamic_cast<const clsDBColumnFormatDateTime*>(&other));
}

bool clsDBColumnFormatDateTime::readObject(const QString& text)
{
    if (text.isEmpty())
        return true;
    const auto& s = modFormatIO::serializer();
    // Each tag falls back to the present value, so a text with only some of the tags changes only
    // those settings.
    m_dateTimeOption = s.readInt(text, QStringLiteral("DateTimeOption"), m_dateTimeOption);
    m_dateFormat = s.readInt(text, QStringLiteral("DateFormat"), m_dateFormat);
    m_timeFormat = s.readInt(text, QStringLiteral("TimeFormat"), m_timeFormat);
    return true;
}

QString clsDBColumnFormatDateTime::writeObject() const
{
    const auto& s = modFormatIO::serializer();
    return s.writeBlock(getSaveTag(), s.writeValue(QStringLiteral("DateTimeOption"), m_dateTimeOption)
                                          + s.writeValue(QStringLiteral("DateFormat"), m_dateFormat)
                                          + s.writeValue(QStringLiteral("TimeFormat"), m_timeFormat))
        + modFormatIO::kCrLf;
}

bool clsDBColumnFormatDateTime::isSameAs(const clsDBColumnFormatDateTime* other) const
{
    return other && other->m_dateTimeOption == m_dateTimeOption && other->m_dateFormat == m_dateFormat
        && other->m_timeFormat == m_timeFormat;
}

QString clsDBColumnFormatDateTime::getDatePattern(int index)
{
    // An index outside the list shows the first pattern rather than nothing.
    const QString pattern = DateUtilities::getDatePattern(index);
    return pattern.isEmpty() ? DateUtilities::getDatePattern(0) : pattern;
}

QString clsDBColumnFormatDateTime::getTimePattern(int index)
{
    // An empty pattern means the index is not in the list; falling back to pattern 0 lets a bad
    // stored number still show a time.
    const QString pattern = DateUtilities::getTimePattern(index);
    return pattern.isEmpty() ? DateUtilities::getTimePattern(0) : pattern;
}

namespace {
// Two-digit years typed by a user fall in 1930 to 2029, not in the 1900s only.
QDateTime withCenturyWindow(QDateTime value, const QString& pattern)
{
    // "yyyy" also contains "yy", so the four-digit form has to be ruled out first; a year typed in
    // full as 1925 must stay 1925.
    if (!value.isValid() || pattern.contains(QStringLiteral("yyyy")) || !pattern.contains(QStringLiteral("yy")))
        return value;
    const int year = value.date().year();
    // Qt reads a two-digit 25 as 1925, which becomes 2025 here, while 30 stays 1930.
    if (year >= 1900 && year < 1930)
        value = value.addYears(100);
    return value;
}
} // namespace

QDateTime clsDBColumnFormatDateTime::parseDateTime(const QString& input, bool* hasDate, bool* hasTime)
{
    const QString text = input.trimmed();
    // Every exit goes through this lambda, so flags the caller asked for are set on failure as
    // well. Either pointer may be null.
    auto result = [&](const QDateTime& value, bool date, bool time) {
        if (hasDate)
            *hasDate = date;
        if (hasTime)
            *hasTime = time;
        return value;
    };
    const QLocale locale;
    // An invalid reading passes through withCenturyWindow unchanged, so one validity test after it
    // is enough.
    for (auto format : {QLocale::ShortFormat, QLocale::LongFormat, QLocale::NarrowFormat}) {
        QDateTime dt = withCenturyWindow(locale.toDateTime(text, format), locale.dateTimeFormat(format));
        if (dt.isValid())
            return result(dt, true, true);
    }
    // A date followed by a time, each in a regional form.
    for (auto dateFormat : {QLocale::ShortFormat, QLocale::LongFormat}) {
        // Only the date pattern goes to the century shift, because the time half holds no year.
        // With two date and two time forms, up to four combinations are tried.
        const QString datePattern = locale.dateFormat(dateFormat);
        for (auto timeFormat : {QLocale::ShortFormat, QLocale::LongFormat}) {
            QDateTime dt = withCenturyWindow(
                locale.toDateTime(text, datePattern + QLatin1Char(' ') + locale.timeFormat(timeFormat)), datePattern);
            if (dt.isValid())
                return result(dt, true, true);
        }
        // An unreadable date makes the QDateTime invalid too, so the test below covers it.
        // Midnight merely fills the time, and hasTime is reported as false.
        QDateTime d = withCenturyWindow(QDateTime(locale.toDate(text, dateFormat), QTime(0, 0)), datePattern);
        if (d.isValid())
            return result(d, true, false);
    }
    for (auto format : {QLocale::ShortFormat, QLocale::LongFormat}) {
        QTime t = locale.toTime(text, format);
        // QDateTime needs a date to be valid, so a lone time gets 30 December 1899, the zero day
        // of OLE automation dates, with hasDate false.
        if (t.isValid())
            return result(QDateTime(QDate(1899, 12, 30), t), false, true);
    }
    // Values the database handed over as text.
    QDateTime iso = QDateTime::fromString(text, Qt::ISODateWithMs);
    // Each further pattern is tried only when the ones before it failed; the last one takes
    // milliseconds after a point.
    if (!iso.isValid())
        iso = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!iso.isValid())
        iso = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    if (iso.isValid())
        return result(iso, true, true);
    QDate isoDate = QDate::fromString(text, Qt::ISODate);
    if (isoDate.isValid())
        return result(QDateTime(isoDate, QTime(0, 0)), true, false);
    QTime isoTime = QTime::fromString(text, Qt::ISODate);
    if (isoTime.isValid())
        return result(QDateTime(QDate(1899, 12, 30), isoTime), false, true);
    // The default QDateTime is invalid, which is the sign callers test for.
    return result({}, false, false);
}

QString clsDBColumnFormatDateTime::getFormattedData(const QVariant& value) const
{
    QString pattern;
    // The pattern is chosen before the value is examined, so an unknown option returns the text
    // without any parsing.
    switch (m_dateTimeOption) {
    case dtoDateAndTime:
        pattern = getDatePattern(m_dateFormat) + QLatin1Char(' ') + getTimePattern(m_timeFormat);
        break;
    case dtoDate:
        pattern = getDatePattern(m_dateFormat);
        break;
    case dtoTime:
        pattern = getTimePattern(m_timeFormat);
        break;
    default:
        return value.toString();
    }
    QDateTime dt;
    // Values that already are dates or times skip the text parser and do not depend on regional
    // settings for their reading.
    switch (value.typeId()) {
    case QMetaType::QDateTime:
        dt = value.toDateTime();
        break;
    case QMetaType::QDate:
        dt = QDateTime(value.toDate(), QTime(0, 0));
        break;
    case QMetaType::QTime:
        // Uses the same date as parseDateTime does for a lone time, so typed and textual times
        // format alike.
        dt = QDateTime(QDate(1899, 12, 30), value.toTime());
        break;
    default: {
        const QString text = value.toString();
        if (text.trimmed().isEmpty())
            return text;
        dt = parseDateTime(text);
        if (!dt.isValid())
            return text;
        break;
    }
    }
    // Catches a typed value without a valid date, such as a null QDate; text was already tested
    // above.
    if (!dt.isValid())
        return value.toString();
    // Formatting through the locale gives month and day names in the user's language.
    return QLocale().toString(dt, pattern);
}

QString clsDBColumnFormatDateTime::formatDateTimePreview(const QDateTime& value, int option)
{
    const QLocale locale;
    // Date and time are always both written here; the option is applied afterwards, to the
    // finished text.
    const QString text = locale.toString(value.date(), QLocale::ShortFormat) + QLatin1Char(' ')
        + locale.toString(value.time(), QLocale::ShortFormat);
    return DateUtilities::formatDateTimePreview(text, option);
}

QString clsDBColumnFormatDateTime::getDateTimePreview() const
{
    // With 14:00 a 12-hour region and a 24-hour region give visibly different previews.
    return formatDateTimePreview(QDateTime(Clock::currentDate(), QTime(14, 0)), m_dateTimeOption);
}
