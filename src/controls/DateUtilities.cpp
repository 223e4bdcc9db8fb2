/*
 * Reads typed dates and times in several forms and writes them back, with the base date standing
 * for a value that has only a time. readDateText and readTimeText try their patterns in order,
 * parseDateTime combines them, and parseDate and parseTime fall back on it for a text that holds
 * both parts. Values that are not texts pass through valueAsDateTime, which also feeds the
 * formatting functions.
 */
#include "controls/DateUtilities.h"

#include <QLocale>
#include <QStringList>

#include <cmath>

namespace DateUtilities {

namespace {
constexpr qint64 kMsPerDay = 24LL * 60 * 60 * 1000;

QString datePattern()
{
    QString pattern = QLocale().dateFormat(QLocale::ShortFormat);
    // Widens a two-digit year, so "d/M/yy" becomes "d/M/yyyy". The test is needed because
    // replacing inside "yyyy" would double it to eight letters.
    if (!pattern.contains(QLatin1String("yyyy")))
        pattern.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return pattern;
}

QDate readDateText(const QString& text)
{
    const QString t = text.simplified();
    if (t.isEmpty())
        return {};
    const QString pattern = datePattern();
    // The first pattern that fits wins: the user's form with a four-digit year, the same with two
    // digits, then the ISO form.
    for (const QString& p : {pattern, QString(pattern).replace(QLatin1String("yyyy"), QLatin1String("yy")),
                             QStringLiteral("yyyy-MM-dd")}) {
        QDate d = QLocale().toDate(t, p);
        // A second try with the same pattern but without the user's locale.
        if (!d.isValid())
            d = QDate::fromString(t, p);
        if (d.isValid()) {
            // Qt reads a two-digit year into the 1900s, so the years 00 to 29 are moved on by a
            // century: 29 becomes 2029, while 30 stays 1930.
            if (!p.contains(QLatin1String("yyyy")) && d.year() < 1930)
                d = d.addYears(100);
            return d;
        }
    }
    return {};
}

QTime readTimeText(const QString& text, bool hoursAlone)
{
    const QString t = text.simplified().toUpper();
    if (t.isEmpty())
        return {};
    // The text is in upper case by now, so "2:30 pm" matches the AP patterns. "14:30" fits none of
    // those and is read by "H:mm".
    for (const char* p : {"h:mm AP", "h:mm:ss AP", "h:mmAP", "h:mm:ssAP", "h AP", "hAP", "H:mm", "H:mm:ss"}) {
        const QTime time = QTime::fromString(t, QLatin1String(p));
        if (time.isValid())
            return time;
    }
    // Off for parseDateTime, where a bare number must not pass for a time. When on, "9" is 9:00
    // and "24" is refused.
    if (hoursAlone) {
        bool ok = false;
        const int hour = t.toInt(&ok);
        if (ok && hour >= 0 && hour <= 23)
            return QTime(hour, 0);
    }
    return {};
}

QDateTime valueAsDateTime(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return {};
    // A text, or a number type not listed such as an unsigned one, gives the invalid date-time,
    // and the formatting functions then return an empty text.
    switch (value.metaType().id()) {
    case QMetaType::QDateTime: return value.toDateTime();
    case QMetaType::QDate: return QDateTime(value.toDate(), QTime(0, 0));
    case QMetaType::QTime: return QDateTime(baseDate(), value.toTime());
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong: return fromDayNumber(value.toDouble());
    default: return {};
    }
}

bool isText(const QVariant& value) { return value.metaType().id() == QMetaType::QString; }
} // namespace

QDate baseDate() { return QDate(1899, 12, 30); }

double toDayNumber(const QDateTime& value)
{
    // Counts whole calendar days, negative before the base date. 06:00 on 31 December 1899 gives
    // 1.25, and 06:00 on 29 December 1899 gives -1.25.
    const qint64 days = baseDate().daysTo(value.date());
    const double fraction = double(value.time().msecsSinceStartOfDay()) / double(kMsPerDay);
    // Before the base date the fraction still counts forward from midnight, away from zero.
    return days >= 0 ? double(days) + fraction : double(days) - fraction;
}

QDateTime fromDayNumber(double dayNumber)
{
    // Truncates toward zero to match toDayNumber: -1.25 splits into day -1 and 0.25, which is
    // 06:00 on 29 December 1899. Rounding down would give day -2 instead. The fraction is rounded
    // to whole milliseconds.
    const double whole = std::trunc(dayNumber);
    const qint64 ms = std::llround(std::fabs(dayNumber - whole) * double(kMsPerDay));
    return QDateTime(baseDate().addDays(qint64(whole)), QTime(0, 0)).addMSecs(ms);
}

QVariant parseDate(const QVariant& value)
{
    if (isText(value)) {
        const QString text = value.toString();
        QDate d = readDateText(text);
        if (!d.isValid()) {
            // A date followed by a time.
            const QVariant both = parseDateTime(text);
            // A text with only a time comes back on the base date, and the test keeps that from
            // being taken for a typed date.
            if (both.isValid() && both.toDateTime().date() != baseDate())
                d = both.toDateTime().date();
        }
        return d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant();
    }
    const QDateTime dt = valueAsDateTime(value);
    return dt.isValid() ? QVariant(QDateTime(dt.date(), QTime(0, 0))) : QVariant();
}

QString formatDate(const QVariant& storedDate)
{
    const QDateTime dt = valueAsDateTime(storedDate);
    return dt.isValid() ? QLocale().toString(dt.date(), datePattern()) : QString();
}

QVariant parseTime(const QVariant& value, bool hoursAlone)
{
    if (isText(value)) {
        const QString text = value.toString();
        QTime t = readTimeText(text, hoursAlone);
        if (!t.isValid()) {
            // Reached when the text is not a time alone. A date followed by a time gives its time;
            // a date alone gives midnight.
            const QVariant both = parseDateTime(text);
            if (both.isValid())
                t = both.toDateTime().time();
        }
        return t.isValid() ? QVariant(QDateTime(baseDate(), t)) : QVariant();
    }
    const QDateTime dt = valueAsDateTime(value);
    return dt.isValid() ? QVariant(QDateTime(baseDate(), dt.time())) : QVariant();
}

QString formatTime(const QVariant& storedTime)
{
    const QDateTime dt = valueAsDateTime(storedTime);
    if (!dt.isValid())
        return QString();
    const QTime t = dt.time();
    // The C locale keeps AM and PM the same for every user, so 14:05 is "02:05 PM". Milliseconds
    // are not shown.
    return QLocale::c().toString(t, t.second() ? QStringLiteral("hh:mm:ss AP") : QStringLiteral("hh:mm AP"));
}

QString formatForDisplay(const QString& timeText) { return timeText; }

QVariant parseDateTime(const QString& text)
{
    const QString t = text.simplified();
    if (t.isEmpty())
        return {};
    // The whole text is tried as a date, then as a time, before it is split at a blank. This way
    // "2:30 PM" is read as one time despite its blank.
    if (const QDate d = readDateText(t); d.isValid())
        return QDateTime(d, QTime(0, 0));
    if (const QTime tm = readTimeText(t, false); tm.isValid())
        return QDateTime(baseDate(), tm);
    // A date and a time joined by a blank; the date may hold blanks of its own.
    for (qsizetype i = t.indexOf(QLatin1Char(' ')); i > 0; i = t.indexOf(QLatin1Char(' '), i + 1)) {
        // Each blank in turn is tried as the border, and the first one with a readable date before
        // it and a readable time after it wins. "2024-03-05 2:30 PM" splits at its first blank,
        // leaving "2:30 PM" whole.
        const QDate d = readDateText(t.left(i));
        const QTime tm = readTimeText(t.mid(i + 1), false);
        if (d.isValid() && tm.isValid())
            return QDateTime(d, tm);
    }
    return {};
}

QString formatDateTime(const QVariant& value)
{
    const QDateTime dt = valueAsDateTime(value);
    if (!dt.isValid())
        return QString();
    // Tested before midnight, so the base date at 00:00 is written as the time "12:00 AM" and not
    // as a date.
    if (dt.date() == baseDate())
        return formatTime(dt);
    if (dt.time() == QTime(0, 0))
        return formatDate(dt);
    return formatDate(dt) + QLatin1Char(' ') + formatTime(dt);
}

int checkDateTimeOption(int option)
{
    // An unknown number, such as 7, counts as date and time, so both parts are shown for it.
    return option == dtoDateOnly || option == dtoTimeOnly ? option : dtoDateAndTime;
}
bool isDatePartShown(int option) { return checkDateTimeOption(option) != dtoTimeOnly; }
bool isTimePartShown(int option) { return checkDateTimeOption(option) != dtoDateOnly; }

} // namespace DateUtilities
