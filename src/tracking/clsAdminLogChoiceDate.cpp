/*
 * Turns a date choice into a start and an end and builds SQL range conditions from them. Both
 * query methods go through rangeCondition, which refreshes the stored range from the clock before
 * binding it, so building a condition can change the object. Custom ranges are bound as they
 * stand, and all time yields no condition.
 */
#include "tracking/clsAdminLogChoiceDate.h"

#include "platform/Clock.h"
#include "platform/TaggedTextSerializer.h"


// The option keeps its default of doToday, so the range set here moves on with the clock at the
// next query.
clsAdminLogChoiceDate::clsAdminLogChoiceDate()
{
    const QDate today = Clock::currentDate();
    m_start = QDateTime(today, dayStartTime());
    m_end = QDateTime(today, dayEndTime());
}

clsAdminLogChoiceDate::clsAdminLogChoiceDate(const QDateTime& start, const QDateTime& end)
    : m_option(doCustom), m_start(start), m_end(end)
{
}

// Qt numbers Monday 1 to Sunday 7, so the remainder by 7 is the number of days since Sunday: a
// Wednesday goes back 3 days, a Sunday 0.
bool clsAdminLogChoiceDate::getPeriod(int option, const QDate& today, QDate& first, QDate& last)
{
    // Sunday is day 1 of the week.
    const QDate sunday = today.addDays(-(today.dayOfWeek() % 7));
    const QDate monthStart(today.year(), today.month(), 1);
    switch (option) {
    case doToday: first = last = today; return true;
    case doYesterday: first = last = today.addDays(-1); return true;
    case doThisWeek: first = sunday; last = sunday.addDays(6); return true;
    case doLastWeek: first = sunday.addDays(-7); last = sunday.addDays(-1); return true;
    // Stepping to the next month's first day and back one day finds the month's length: from 1
    // February 2024 to 1 March, then 29 February.
    case doThisMonth: first = monthStart; last = monthStart.addMonths(1).addDays(-1); return true;
    // In January this steps back to 1 December of the year before.
    case doLastMonth: first = monthStart.addMonths(-1); last = monthStart.addDays(-1); return true;
    case doThisYear: first = QDate(today.year(), 1, 1); last = QDate(today.year(), 12, 31); return true;
    case doLastYear: first = QDate(today.year() - 1, 1, 1); last = QDate(today.year() - 1, 12, 31); return true;
    // Custom, all time and unknown numbers have no period; first and last stay untouched, and
    // applyDateOption then keeps the stored range.
    default: return false;
    }
}

void clsAdminLogChoiceDate::applyDateOption()
{
    QDate first;
    QDate last;
    if (!getPeriod(m_option, Clock::currentDate(), first, last))
        return;
    m_start = QDateTime(first, dayStartTime());
    // The end is the day's last millisecond, because the conditions include both ends.
    m_end = QDateTime(last, dayEndTime());
}

AdminStatement clsAdminLogChoiceDate::rangeCondition(const QString& column, const QString& greater, const QString& less,
                                                     const QString& tail)
{
    if (m_option == doAllTime)
        return {};
    // Must run before the two dates are bound below, or a period such as today would query the day
    // on which it was last computed.
    applyDateOption();
    // The column name fills both places marked %1, and the two question marks take the start and
    // the end in that order.
    return {QStringLiteral("((%1%2?) AND (%1%3?))%4").arg(column, greater, less, tail), {m_start, m_end}};
}

AdminStatement clsAdminLogChoiceDate::getSQLString()
{
    return rangeCondition(QStringLiteral("[logPerson].[DateOfEvent]"), QStringLiteral(" >= "), QStringLiteral(" <= "),
                          QString());
}

AdminStatement clsAdminLogChoiceDate::getSQLStringForAttendance(bool useAlias)
{
    // Stays are selected by check-out, so one whose DateOut is NULL matches no range. The alias
    // must be used when the query renames the table.
    return rangeCondition(useAlias ? QStringLiteral("[attendance].[DateOut]") : QStringLiteral("[logAttendance].[DateOut]"),
                          QStringLiteral(">="), QStringLiteral("<="), QStringLiteral(" "));
}

QString clsAdminLogChoiceDate::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeValue(QStringLiteral("DateOption"), m_option)
                                          + s.writeDate(QStringLiteral("StartDate"), m_start)
                                          + s.writeDate(QStringLiteral("EndDate"), m_end)
                                          + s.writeBoolean(QStringLiteral("AllowOverride"), m_allowOverride));
}

bool clsAdminLogChoiceDate::readObject(const QString& text)
{
    if (text.isEmpty())
        return true;
    const auto& s = TaggedTextSerializer::instance();
    // A stored range without an option covers all time.
    m_option = s.readInt(text, QStringLiteral("DateOption"), doAllTime);
    // A date missing from the text keeps the value the object already has.
    m_start = s.readDate(text, QStringLiteral("StartDate"), m_start);
    m_end = s.readDate(text, QStringLiteral("EndDate"), m_end);
    m_allowOverride = s.readBoolean(text, QStringLiteral("AllowOverride"), false);
    return true;
}

bool clsAdminLogChoiceDate::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsAdminLogChoiceDate*>(&other);
    if (!o)
        return false;
    *this = *o;
    return true;
}
