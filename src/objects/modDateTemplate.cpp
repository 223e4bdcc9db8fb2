/*
 * Writes a moment as text from a template of letter codes, and shifts a moment by a number of
 * calendar or clock units. format() walks the template once from left to right, taking quoted
 * text, escapes, designators and separators before runs of equal letters. Two facts steer it:
 * whether an AM/PM designator stands anywhere in the template, and whether the last code was an
 * hour, which decides if M means month or minute. An empty template and the code C share
 * generalForm.
 */
#include "objects/modDateTemplate.h"

#include <QRegularExpression>

#include <optional>

namespace modDateTemplate {

namespace {
QString pad2(int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }

QChar separatorOf(const QString& format, QChar fallback)
{
    // Skips letters, blanks and quotes, so "dd.MM.yyyy" gives "." and "h:mm" gives ":".
    for (QChar c : format)
        if (!c.isLetter() && !c.isSpace() && c != u'\'')
            return c;
    return fallback;
}

QString longTime(const QTime& time, const QLocale& locale)
{
    QString f = locale.timeFormat(QLocale::LongFormat);
    // In these formats t stands for the time zone, which is dropped together with the blanks
    // around it: "h:mm:ss t" becomes "h:mm:ss".
    f.remove(QRegularExpression(QStringLiteral("\\s*t+\\s*")));
    return locale.toString(time, f.trimmed());
}

// Week 1 holds 1 January; weeks begin on Sunday.
int weekOfYear(const QDate& date)
{
    // Qt counts Monday as 1 and Sunday as 7, so the remainder makes Sunday 0. When 1 January is a
    // Saturday this is 6: that day gives (0 + 6) / 7 + 1 = 1, and the Sunday after it gives 7 / 7
    // + 1 = 2.
    const int firstWeekday = QDate(date.year(), 1, 1).dayOfWeek() % 7;   // 0 Sunday
    return (date.dayOfYear() - 1 + firstWeekday) / 7 + 1;
}

bool startsWithAt(const QString& t, int i, const QString& token, Qt::CaseSensitivity cs = Qt::CaseInsensitive)
{
    return QStringView(t).mid(i).startsWith(token, cs);
}

// Every designator (AMPM, AM/PM, A/P) begins with an A: any other letter is none of them.
bool mayStartDesignator(QChar c) { return c == u'A' || c == u'a'; }

// Needs its own pass ahead of the output because the hour usually stands before its designator, as
// in "h:mm AM/PM". A designator in quotes or behind a backslash does not count.
bool holdsDesignator(const QString& t)
{
    bool quoted = false;
    for (int i = 0; i < t.size(); ++i) {
        if (t.at(i) == u'"')
            quoted = !quoted;
        else if (t.at(i) == u'\\')
            ++i;
        else if (!quoted && mayStartDesignator(t.at(i))
                 && (startsWithAt(t, i, QStringLiteral("AMPM")) || startsWithAt(t, i, QStringLiteral("AM/PM"))
                             || startsWithAt(t, i, QStringLiteral("A/P"))))
            return true;
    }
    return false;
}
} // namespace

QString generalForm(const QDateTime& moment, const QLocale& locale)
{
    QString text = locale.toString(moment.date(), QLocale::ShortFormat);
    // A time of exactly midnight is taken as a date without a time and is left out.
    if (moment.time().isValid() && moment.time() != QTime(0, 0))
        text += u' ' + longTime(moment.time(), locale);
    return text;
}

QString format(const QDateTime& moment, const QString& t, const QLocale& locale)
{
    if (t.isEmpty())
        return generalForm(moment, locale);
    const QDate date = moment.date();
    const QTime time = moment.time();
    const bool twelveHour = holdsDesignator(t);
    // The separators of the locale are looked up once per locale, not per text.
    static thread_local std::optional<QLocale> separatorsOf;
    static thread_local QChar dateSeparator;
    static thread_local QChar timeSeparator;
    // The cache belongs to the thread, so no lock is needed; it is refilled when a call brings a
    // different locale.
    if (!separatorsOf || *separatorsOf != locale) {
        separatorsOf = locale;
        dateSeparator = separatorOf(locale.dateFormat(QLocale::ShortFormat), u'/');
        timeSeparator = separatorOf(locale.timeFormat(QLocale::ShortFormat), u':');
    }
    // Hours 0 and 12 both show as 12, and 13 shows as 1.
    const int hour12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    const bool pm = time.hour() >= 12;
    QString out;
    bool afterHour = false;   // an M run here means minutes
    int i = 0;
    while (i < t.size()) {
        const QChar c = t.at(i);
        if (c == u'"') {
            const int close = int(t.indexOf(u'"', i + 1));
            // A quote that is never closed takes the rest of the template as literal text.
            const int end = close < 0 ? int(t.size()) : close;
            out += t.mid(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        if (c == u'\\') {
            if (i + 1 < t.size())
                out += t.at(i + 1);
            // Steps over the escaped character too; a backslash at the very end prints nothing.
            i += 2;
            continue;
        }
        const bool designator = mayStartDesignator(c);
        if (designator && startsWithAt(t, i, QStringLiteral("AMPM"))) {
            // This form takes the locale's own words, while the two forms below print fixed
            // English letters in the case of the template's first letter.
            out += pm ? locale.pmText() : locale.amText();
            i += 4;
            continue;
        }
        if (designator && startsWithAt(t, i, QStringLiteral("AM/PM"))) {
            const bool lower = t.at(i).isLower();
            const QString d = pm ? QStringLiteral("PM") : QStringLiteral("AM");
            out += lower ? d.toLower() : d;
            i += 5;
            continue;
        }
        if (designator && startsWithAt(t, i, QStringLiteral("A/P"))) {
            const bool lower = t.at(i).isLower();
            const QString d = pm ? QStringLiteral("P") : QStringLiteral("A");
            out += lower ? d.toLower() : d;
            i += 3;
            continue;
        }
        if (c == u'/') {
            out += dateSeparator;
            ++i;
            continue;
        }
        if (c == u':') {
            out += timeSeparator;
            ++i;
            continue;
        }
        const QChar letter = c.toUpper();
        // Counts equal letters without regard to case, so "Mm" is one run of two. Each code then
        // takes only as many as it knows, and the remainder starts a new run.
        int run = 1;
        while (i + run < t.size() && t.at(i + run).toUpper() == letter)
            ++run;
        const auto take = [&](int n) { i += n; };
        // Inside the switch, continue means the code was written and the loop moves on; break
        // leads to the literal output below.
        switch (letter.unicode()) {
        case 'D': {
            // Seven D give the long date from the first six, then the day number from the last.
            const int n = qMin(run, 6);
            switch (n) {
            case 1: out += QString::number(date.day()); break;
            case 2: out += pad2(date.day()); break;
            case 3: out += locale.dayName(date.dayOfWeek(), QLocale::ShortFormat); break;
            case 4: out += locale.dayName(date.dayOfWeek(), QLocale::LongFormat); break;
            case 5: out += locale.toString(date, QLocale::ShortFormat); break;
            default: out += locale.toString(date, QLocale::LongFormat); break;
            }
            take(n);
            afterHour = false;
            continue;
        }
        case 'M': {
            // In "hh:mm" the hour sets afterHour and the colon leaves it set, so mm prints
            // minutes. Three or more M are a month name even after an hour.
            if (afterHour && run <= 2) {
                out += run == 1 ? QString::number(time.minute()) : pad2(time.minute());
                take(run);
                afterHour = false;
                continue;
            }
            const int n = qMin(run, 4);
            switch (n) {
            case 1: out += QString::number(date.month()); break;
            case 2: out += pad2(date.month()); break;
            case 3: out += locale.monthName(date.month(), QLocale::ShortFormat); break;
            default: out += locale.monthName(date.month(), QLocale::LongFormat); break;
            }
            take(n);
            continue;
        }
        case 'Y': {
            // Three Y are read as two plus one: on 1 February 2024 "yyy" prints "24" and then the
            // day of the year, "32".
            if (run >= 4) {
                out += QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
                take(4);
            } else if (run >= 2) {
                out += pad2(date.year() % 100);
                take(2);
            } else {
                out += QString::number(date.dayOfYear());
                take(1);
            }
            afterHour = false;
            continue;
        }
        case 'W': {
            // WW is the week of the year; a single W is the weekday from 1 for Sunday to 7 for
            // Saturday.
            out += run >= 2 ? QString::number(weekOfYear(date)) : QString::number(date.dayOfWeek() % 7 + 1);
            take(qMin(run, 2));
            afterHour = false;
            continue;
        }
        case 'Q':
            // Months 1 to 3 give 1; May gives (5 - 1) / 3 + 1 = 2.
            out += QString::number((date.month() - 1) / 3 + 1);
            take(1);
            afterHour = false;
            continue;
        case 'H': {
            const int h = twelveHour ? hour12 : time.hour();
            out += run >= 2 ? pad2(h) : QString::number(h);
            take(qMin(run, 2));
            afterHour = true;
            continue;
        }
        // N is minutes wherever it stands, with no need for an hour before it.
        case 'N':
            out += run >= 2 ? pad2(time.minute()) : QString::number(time.minute());
            take(qMin(run, 2));
            afterHour = false;
            continue;
        case 'S':
            out += run >= 2 ? pad2(time.second()) : QString::number(time.second());
            take(qMin(run, 2));
            afterHour = false;
            continue;
        case 'C':
            out += generalForm(moment, locale);
            take(1);
            afterHour = false;
            continue;
        case 'T':
            // Only five T in a row are a code; a shorter run is printed as plain letters.
            if (run >= 5) {
                out += longTime(time, locale);
                take(5);
                afterHour = false;
                continue;
            }
            break;
        default:
            break;
        }
        // Any other character stands for itself; blanks and punctuation keep an hour's M as minutes.
        if (c.isLetter())
            afterHour = false;
        out += c;
        ++i;
    }
    return out;
}

// Gives the moment moved by amount units, backwards when amount is negative. Here "m" is months
// and "n" minutes, and "d", "y" and "w" each add single days. Month steps keep to the calendar: 31
// January 2023 plus one "q" is 30 April 2023, the last day of the shorter month.
QDateTime addInterval(const QDateTime& moment, const QString& unit, qint64 amount)
{
    const QString u = unit.toLower();
    QDateTime result;
    if (u == QStringLiteral("yyyy"))
        result = moment.addYears(int(amount));
    else if (u == QStringLiteral("q"))
        result = moment.addMonths(int(amount * 3));
    else if (u == QStringLiteral("m"))
        result = moment.addMonths(int(amount));
    else if (u == QStringLiteral("ww"))
        result = moment.addDays(amount * 7);
    else if (u == QStringLiteral("d") || u == QStringLiteral("y") || u == QStringLiteral("w"))
        result = moment.addDays(amount);
    else if (u == QStringLiteral("h"))
        result = moment.addSecs(amount * 3600);
    else if (u == QStringLiteral("n"))
        result = moment.addSecs(amount * 60);
    else if (u == QStringLiteral("s"))
        result = moment.addSecs(amount);
    else
        return moment;
    // A result outside the years 100 to 9999 is dropped and the moment comes back unchanged, as it
    // does for an unknown unit, so a caller cannot tell these cases from an amount of 0.
    if (!result.isValid() || result.date().year() < 100 || result.date().year() > 9999)
        return moment;
    return result;
}

} // namespace modDateTemplate
