/*
 * Decides whether a once-a-day action is still owed by comparing the date of its latest occurrence
 * with the date last recorded as run.
 */
#include "tracking/clsDailySchedule.h"

namespace {
constexpr int kFirstTickWindowSeconds = 299;
}

QDateTime clsDailySchedule::latestOccurrence(const QTime& timeOfDay, const QDateTime& now)
{
    const QTime t(timeOfDay.hour(), timeOfDay.minute(), timeOfDay.second());
    QDateTime occurrence(now.date(), t, now.timeSpec());
    // For a time of 23:50 asked at 00:03, today's 23:50 lies ahead, so yesterday's date results.
    if (occurrence > now)
        occurrence = occurrence.addDays(-1);
    return occurrence;
}

bool clsDailySchedule::isDue(const QTime& timeOfDay, const QDateTime& now)
{
    if (!timeOfDay.isValid() || !now.isValid())
        return false;
    const QDateTime occurrence = latestOccurrence(timeOfDay, now);
    if (m_lastRun.isNull()) {
        if (occurrence.secsTo(now) <= kFirstTickWindowSeconds)
            return true;
        m_lastRun = occurrence.date();
        return false;
    }
    return m_lastRun < occurrence.date();
}

void clsDailySchedule::markRun(const QTime& timeOfDay, const QDateTime& now)
{
    m_lastRun = latestOccurrence(timeOfDay, now).date();
}
