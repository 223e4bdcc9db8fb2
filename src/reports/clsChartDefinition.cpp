/*
 * Picks the interval that a chart's columns cover from the span of the chosen dates, finds where
 * each interval ends, and tells which parts of the choice take effect.
 * determineIntervalFromDateChoice comes first, since the other date methods read its interval and
 * dates.
 */
#include "reports/clsChartDefinition.h"

#include "platform/Clock.h"

// A day ends at the next midnight, so one begun at 10:30 is short; the other intervals run their
// full length from start.
QDateTime clsChartDefinition::determineIntervalEnd(const QDateTime& start) const
{
    QDateTime end;
    if (m_interval == QLatin1String("yyyy"))
        end = start.addYears(1);
    else if (m_interval == QLatin1String("m"))
        end = start.addMonths(1);
    else if (m_interval == QLatin1String("d"))
        end = QDateTime(start.date().addDays(1), QTime(0, 0));
    else
        end = start.addSecs(3600);
    return m_date.getEndDate() < end ? m_date.getEndDate() : end;
}

// Each narrower test overrides the one before, so the order matters: 30 days passes the 18-month
// and 45-day tests but not the 36-hour one and gives "d".
void clsChartDefinition::determineIntervalFromDateChoice()
{
    m_date.applyDateOption();
    const QDateTime start = m_date.getStartDate();
    const QDateTime end = m_date.getEndDate();
    m_interval = QStringLiteral("yyyy");
    if (start.addMonths(18) >= end)
        m_interval = QStringLiteral("m");
    if (start.addDays(45) >= end)
        m_interval = QStringLiteral("d");
    if (start.addSecs(36 * 3600) >= end)
        m_interval = QStringLiteral("h");
}

// Only a chosen list with nothing in it leaves card sources out.
bool clsChartDefinition::includeCardSources() const
{
    return m_cardSource.getCardSourceOption() != clsAdminLogChoiceCardSource::csoChosenList
           || m_cardSource.getNumberOfSelectedCardSources() > 0;
}

bool clsChartDefinition::includeLocations() const
{
    return m_location.getLocationOption() != clsAdminLogChoiceLocation::loChosenList || !m_location.getLocationList().isEmpty();
}

bool clsChartDefinition::useDateNames() const
{
    const int option = m_date.getDateOption();
    if (option == clsAdminLogChoiceDate::doThisWeek || option == clsAdminLogChoiceDate::doThisYear)
        return true;
    if (option != clsAdminLogChoiceDate::doCustom)
        return false;
    const QDateTime now = Clock::currentDateTime();
    const QDateTime start = m_date.getStartDate();
    const QDateTime end = m_date.getEndDate();
    if (!(start < now && now < end))
        return false;
    // A name must not occur twice, so the span has to be under twelve months, or under seven days
    // below.
    if (m_interval == QLatin1String("m"))
        return start.addMonths(12) > end;
    if (m_interval == QLatin1String("d"))
        return start.addDays(7) > end;
    return false;
}
