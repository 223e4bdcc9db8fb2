#pragma once

#include <QDateTime>

// The date criterion of the attendance queries: the span of the rows counted, both ends included.
// The least the attendance interface needs; the event-log subsystem adds its relative periods.
class clsAdminLogChoiceDate
{
public:
    clsAdminLogChoiceDate() = default;
    clsAdminLogChoiceDate(const QDateTime& start, const QDateTime& end) : m_start(start), m_end(end) {}

    QDateTime getStartDate() const { return m_start; }
    void setStartDate(const QDateTime& start) { m_start = start; }
    QDateTime getEndDate() const { return m_end; }
    void setEndDate(const QDateTime& end) { m_end = end; }

private:
    QDateTime m_start;
    QDateTime m_end;
};
