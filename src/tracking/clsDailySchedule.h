#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

// One daily automatic action (the automatic check-out, the automatic marking as absent). It keeps
// the date of the day whose run it made, so a run that could not happen at its time (the window
// was busy) happens at the first free tick after it, and no day is run twice or skipped while the
// program runs.
class clsDailySchedule
{
public:
    // Whether the run of the latest occurrence of the time at or before now is still to be made.
    // On the first question after the program started, an occurrence more than 299 seconds ago
    // counts as made: the program was not running then.
    bool isDue(const QTime& timeOfDay, const QDateTime& now);
    // The run of the latest occurrence was made.
    void markRun(const QTime& timeOfDay, const QDateTime& now);
    QDate getLastRunDate() const { return m_lastRun; }

    static QDateTime latestOccurrence(const QTime& timeOfDay, const QDateTime& now);

private:
    QDate m_lastRun;
};
