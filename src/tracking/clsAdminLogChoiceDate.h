#pragma once

#include "company/clsAdminSQL.h"
#include "base/infPersistentObject.h"

#include <QDateTime>

// The date range of a log: custom, all time, or a period (today to last year) recomputed from the
// clock at every query. Both ends are included.
class clsAdminLogChoiceDate : public infPersistentObject
{
public:
    enum DateOption : int {
        doCustom = 0, doAllTime = 1, doToday = 2, doYesterday = 3, doThisWeek = 4, doLastWeek = 5,
        doThisMonth = 6, doLastMonth = 7, doThisYear = 8, doLastYear = 9,
    };

    // Today, from its first to its last moment.
    clsAdminLogChoiceDate();
    // A custom range.
    clsAdminLogChoiceDate(const QDateTime& start, const QDateTime& end);

    int getDateOption() const { return m_option; }
    void setDateOption(int option) { m_option = option; }
    QDateTime getStartDate() const { return m_start; }
    void setStartDate(const QDateTime& start) { m_start = start; }
    QDateTime getEndDate() const { return m_end; }
    void setEndDate(const QDateTime& end) { m_end = end; }
    bool getAllowOverride() const { return m_allowOverride; }
    void setAllowOverride(bool allow) { m_allowOverride = allow; }

    // For the periods, stores the period's first and last moment as the start and end.
    void applyDateOption();
    // The condition on logPerson.DateOfEvent; empty for all time.
    AdminStatement getSQLString();
    // The condition on the attendance rows' date out (by the alias "attendance" when asked).
    AdminStatement getSQLStringForAttendance(bool useAlias);

    // The first and last day of a period option, counted from the given day (weeks begin on Sunday).
    static bool getPeriod(int option, const QDate& today, QDate& first, QDate& last);
    static QTime dayStartTime() { return QTime(0, 0); }
    static QTime dayEndTime() { return QTime(23, 59, 59, 999); }

    void assignObject(const clsAdminLogChoiceDate& other) { *this = other; }
    QString getClassName() const override { return QStringLiteral("clsAdminLogChoiceDate"); }
    QString getSaveTag() const override { return QStringLiteral("AdminLogChoiceDate"); }
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

private:
    AdminStatement rangeCondition(const QString& column, const QString& greater, const QString& less, const QString& tail);

    int m_option = doToday;
    QDateTime m_start;
    QDateTime m_end;
    bool m_allowOverride = false;
};
