#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

// Reading and writing the texts of the date, time and date-time boxes, and the day numbers in which
// date-times are stored (days since 30 December 1899, the time as the fraction of a day).
// The empty value is the invalid variant; a value is a QDateTime, a QDate, a QTime, a day number
// or a text.
namespace DateUtilities {

enum DateTimeOption : int { dtoDateAndTime = 0, dtoDateOnly = 1, dtoTimeOnly = 2 };

QDate baseDate(); // 30 December 1899

double toDayNumber(const QDateTime& value);
QDateTime fromDayNumber(double dayNumber);

// The date of a value at midnight, or the empty value when it holds none.
QVariant parseDate(const QVariant& value);
// The date in the user's short form with a four-digit year; the empty text for the empty value.
QString formatDate(const QVariant& storedDate);
// The time of a value on 30 December 1899, or the empty value. With hoursAlone a bare whole number
// from 0 to 23 reads as that hour.
QVariant parseTime(const QVariant& value, bool hoursAlone = false);
// "hh:mm AP" (seconds added when there are any), the form of the time list's entries.
QString formatTime(const QVariant& storedTime);
QString formatForDisplay(const QString& timeText);
// A date, a time, or a date and a time joined by a blank, as one value; empty when it holds none.
QVariant parseDateTime(const QString& text);
// The general form: the date alone at midnight, the time alone on 30 December 1899, else both.
QString formatDateTime(const QVariant& value);

int checkDateTimeOption(int option);
bool isDatePartShown(int option);
bool isTimePartShown(int option);

} // namespace DateUtilities
