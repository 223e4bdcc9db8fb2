#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

// The one reader of the current date and time. Tests fix the moment, so that daily runs, allowed
// hours, relative periods and stamps are checked at chosen moments, midnight included.
namespace Clock {

QDateTime currentDateTime();    // local time
QDateTime currentDateTimeUtc();
QDate currentDate();
QTime currentTime();

// From now on every reading answers this moment (an invalid one lets the clock run again).
void setFixed(const QDateTime& moment);
void clearFixed();

} // namespace Clock
