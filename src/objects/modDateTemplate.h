#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

// The character templates in which date and time fields write their values: "M/D/YY",
// "HH:MM:SS AMPM", "MMMM DD, YYYY" and the like. Letters are matched in either case; names,
// separators and designators come from the locale.
namespace modDateTemplate {

// The moment written with the template; the locale's short date (and long time when the moment
// has one) for an empty template.
QString format(const QDateTime& moment, const QString& templateText, const QLocale& locale = QLocale());
// The short date, followed by the long time when the time is not midnight.
QString generalForm(const QDateTime& moment, const QLocale& locale = QLocale());
// The moment moved by amount units ("yyyy", "q", "m", "ww", "d", "y", "w", "h", "n", "s"); an
// unknown unit or a result outside the years 100 to 9999 leaves it unchanged.
QDateTime addInterval(const QDateTime& moment, const QString& unit, qint64 amount);

} // namespace modDateTemplate
