#pragma once

#include "tracking/clsAdminLogChoiceAction.h"
#include "admin/clsAdminLogChoiceCardSource.h"
#include "tracking/clsAdminLogChoiceDate.h"
#include "tracking/clsAdminLogChoiceLocation.h"

#include <QDateTime>
#include <QString>

// A chart of event-log counts per time interval, per cardholder group and per location: the
// least the chart query needs until the chart view exists.
class clsChartDefinition
{
public:
    clsAdminLogChoiceAction& getActionChoice() { return m_action; }
    clsAdminLogChoiceDate& getDateChoice() { return m_date; }
    clsAdminLogChoiceLocation& getLocationChoice() { return m_location; }
    clsAdminLogChoiceCardSource& getCardSourceChoice() { return m_cardSource; }
    // "yyyy" year, "m" month, "d" day, "h" hour.
    QString getInterval() const { return m_interval; }
    void setInterval(const QString& interval) { m_interval = interval; }
    bool getShowHourlyTotals() const { return m_hourly; }
    void setShowHourlyTotals(bool hourly) { m_hourly = hourly; }

    // The end of the interval that begins at start, never after the date choice's end.
    QDateTime determineIntervalEnd(const QDateTime& start) const;
    // Works out the date choice's dates and picks the interval from their span.
    void determineIntervalFromDateChoice();
    bool includeCardSources() const;
    bool includeLocations() const;
    // Whether columns are named by month and weekday names.
    bool useDateNames() const;

private:
    clsAdminLogChoiceAction m_action;
    clsAdminLogChoiceDate m_date;
    clsAdminLogChoiceLocation m_location;
    clsAdminLogChoiceCardSource m_cardSource;
    QString m_interval = QStringLiteral("yyyy");
    bool m_hourly = false;
};
