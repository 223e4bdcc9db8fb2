#pragma once

#include "base/infPersistentObject.h"

#include <QDateTime>
#include <QVariantList>

// On which days of the week and between which times of day an action is allowed. Day numbers run
// from 1 Sunday to 7 Saturday. Weekdays and Weekends follow the calendar of the workstation's
// current location at the moment the days are read.
class clsActionHours : public infPersistentObject
{
public:
    enum DaysOption : int { doEveryday = 0, doWeekdays = 1, doWeekends = 2, doSelectedDays = 3 };

    clsActionHours();

    // Handed none, returns to the defaults.
    void assignObject(const clsActionHours* other);
    void setStartTime(const QDateTime& time) { m_start = time; }
    QDateTime getStartTime() const { return m_start; }
    void setEndTime(const QDateTime& time) { m_end = time; }
    QDateTime getEndTime() const { return m_end; }
    void setDaysOption(int option) { m_daysOption = option; }
    int getDaysOption() const { return m_daysOption; }
    void setSelectedDays(const QVariantList& days) { m_days = days; }
    // The own collection, first replaced by the current location's working (weekend) days under
    // Weekdays (Weekends); kept as stored when the workstation has no current location.
    QVariantList& getSelectedDays();
    // True when today is an allowed day and the time of day lies between start and end, both
    // included, compared to the second. A window that ends before it starts never passes.
    bool isAccessAllowedNow();

    // The date service's whole day: the first and the last second of a day.
    static QDateTime dayStartTime();
    static QDateTime dayEndTime();
    // 1 Sunday ... 7 Saturday.
    static int dayNumber(const QDate& date);
    // The short names of the days in week order, joined by ", ".
    static QString daysText(const QVariantList& days);

    QString getClassName() const override { return QStringLiteral("clsActionHours"); }
    QString getSaveTag() const override { return QStringLiteral("ActionHours"); }
    QString writeObject() const override;
    // The content of the own block; an empty text changes nothing, a missing key keeps its value.
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

private:
    QDateTime m_start;
    QDateTime m_end;
    int m_daysOption = doEveryday;
    // Re-read under Weekdays and Weekends whenever the days are read.
    mutable QVariantList m_days;
    void refreshDays() const;
};
