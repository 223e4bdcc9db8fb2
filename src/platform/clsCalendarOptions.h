#pragma once

#include <QString>
#include <QVariantList>

// Which weekdays form the weekend at a place (1 Sunday to 7 Saturday); the other days are its
// working days.
class clsCalendarOptions
{
public:
    void assignObject(const clsCalendarOptions& other) { m_weekendDays = other.m_weekendDays; }
    QString getSaveTag() const { return QStringLiteral("CalendarOptions"); }
    QString writeObject() const;
    // An empty text leaves the options as they are.
    void readObject(const QString& text);

    QVariantList getWeekendDays() const;
    // Texts or numbers "1" to "7"; anything else is left out, and each day counts once.
    void setWeekendDays(const QVariantList& days);
    QVariantList getWorkingDays() const;
    bool isWeekendDay(int weekday) const { return m_weekendDays.contains(weekday); }
    bool operator==(const clsCalendarOptions& other) const { return m_weekendDays == other.m_weekendDays; }

private:
    QList<int> m_weekendDays{1, 7};
};
