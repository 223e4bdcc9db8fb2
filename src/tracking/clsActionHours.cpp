/*
 * Decides whether the current moment falls within a daily time span on a permitted weekday, and
 * copies, saves and loads these settings. Days are numbers from 1 for Sunday to 7 for Saturday.
 * Under doWeekdays or doWeekends the day list is a cached copy of the location calendar's days, so
 * copying, saving and getSelectedDays call refreshDays first.
 */
#include "tracking/clsActionHours.h"

#include "base/modClasses.h"
#include "platform/Clock.h"
#include "platform/TaggedTextSerializer.h"
#include "platform/clsCalendarOptions.h"
#include "tracking/modAdminDBIRes.h"

#include <QLocale>

#include <algorithm>

RALLYON_REGISTER_CLASS(clsActionHours);

namespace {
// The day of an automation date: times of day are kept on it.
const QDate kTimeBase(1899, 12, 30);

// -1 marks an invalid time. Fractions are dropped, so 23:59:59.5 gives 86399, the same as the
// default end.
int secondOfDay(const QTime& time) { return time.isValid() ? time.hour() * 3600 + time.minute() * 60 + time.second() : -1; }

QVariantList defaultDays()
{
    // Without a calendar the list is empty, and an empty list permits no day.
    const clsCalendarOptions* calendar = modAdminDBIRes::getCurrentLocationCalendarOptions();
    return calendar ? calendar->getWorkingDays() + calendar->getWeekendDays() : QVariantList();
}
} // namespace

clsActionHours::clsActionHours() : m_start(dayStartTime()), m_end(dayEndTime()), m_days(defaultDays()) {}

QDateTime clsActionHours::dayStartTime() { return QDateTime(kTimeBase, QTime(0, 0, 0)); }
QDateTime clsActionHours::dayEndTime() { return QDateTime(kTimeBase, QTime(23, 59, 59)); }

// Qt counts Monday as 1 and Sunday as 7: Sunday gives 7 % 7 + 1 = 1, Saturday 6 % 7 + 1 = 7.
int clsActionHours::dayNumber(const QDate& date) { return date.dayOfWeek() % 7 + 1; }

// Drops unreadable, out-of-range and repeated entries, then sorts: 7, 2, 2, 9 becomes 2, 7 and
// reads as the short names of Monday and Saturday.
QString clsActionHours::daysText(const QVariantList& days)
{
    QList<int> numbers;
    for (const QVariant& d : days) {
        bool ok = false;
        const int n = d.toInt(&ok);
        if (ok && n >= 1 && n <= 7 && !numbers.contains(n))
            numbers << n;
    }
    std::sort(numbers.begin(), numbers.end());
    QStringList names;
    for (int n : numbers)
        names << QLocale().dayName(n == 1 ? 7 : n - 1, QLocale::ShortFormat);
    return names.join(QStringLiteral(", "));
}

void clsActionHours::assignObject(const clsActionHours* other)
{
    if (other == this)
        return;
    // Supplies the defaults when the source is null, so assigning null resets the object.
    const clsActionHours fresh;
    const clsActionHours* from = other ? other : &fresh;
    m_start = from->m_start;
    m_end = from->m_end;
    m_daysOption = from->m_daysOption;
    from->refreshDays();
    m_days = from->m_days;
}

bool clsActionHours::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsActionHours*>(&other);
    if (!o)
        return false;
    assignObject(o);
    return true;
}

void clsActionHours::refreshDays() const
{
    // Other options keep the stored list, and so does a missing calendar.
    if (m_daysOption == doWeekdays || m_daysOption == doWeekends) {
        if (const clsCalendarOptions* calendar = modAdminDBIRes::getCurrentLocationCalendarOptions())
            m_days = m_daysOption == doWeekdays ? calendar->getWorkingDays() : calendar->getWeekendDays();
    }
}

// Changes made through the reference last only under the other options; otherwise the next refresh
// with a calendar overwrites them.
QVariantList& clsActionHours::getSelectedDays()
{
    refreshDays();
    return m_days;
}

bool clsActionHours::isAccessAllowedNow()
{
    const QDateTime now = Clock::currentDateTime();
    const int today = dayNumber(now.date());
    const QVariantList& days = getSelectedDays();
    const bool dayAllowed = std::any_of(days.cbegin(), days.cend(), [today](const QVariant& d) {
        bool ok = false;
        return d.toInt(&ok) == today && ok;
    });
    if (!dayAllowed)
        return false;
    const int current = secondOfDay(now.time());
    const int start = secondOfDay(m_start.time());
    const int end = secondOfDay(m_end.time());
    // Both ends count: with 09:00 to 17:00 (32400 to 61200), 17:00:00 passes and 17:00:01 does
    // not.
    return start >= 0 && end >= 0 && current - start >= 0 && end - current >= 0;
}

QString clsActionHours::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    refreshDays();
    return s.writeBlock(getSaveTag(), s.writeDate(QStringLiteral("StartTime"), m_start)
                                          + s.writeDate(QStringLiteral("EndTime"), m_end)
                                          + s.writeValue(QStringLiteral("DaysOption"), m_daysOption)
                                          + s.writeCollection(QStringLiteral("SelectedDays"), m_days));
}

bool clsActionHours::readObject(const QString& text)
{
    // Empty text counts as success and leaves the settings as they are.
    if (text.isEmpty())
        return true;
    const auto& s = TaggedTextSerializer::instance();
    m_start = s.readDate(text, QStringLiteral("StartTime"), m_start);
    m_end = s.readDate(text, QStringLiteral("EndTime"), m_end);
    m_daysOption = s.readInt(text, QStringLiteral("DaysOption"), m_daysOption);
    m_days = s.readCollection(text, QStringLiteral("SelectedDays"));
    return true;
}
