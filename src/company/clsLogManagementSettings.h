#pragma once

#include <QString>

// The housekeeping of the event and attendance logs: delete rows older than a maximum age, delete
// the oldest rows beyond a maximum count. Part of the server configuration.
class clsLogManagementSettings
{
public:
    struct Limits
    {
        bool deleteByAge = false;
        bool deleteByCount = false;
        int maximumAgeDays = 365;
        int maximumCount = 100000;
    };

    Limits& personLog() { return m_personLog; }
    const Limits& personLog() const { return m_personLog; }
    Limits& attendance() { return m_attendance; }
    const Limits& attendance() const { return m_attendance; }

    QString getSaveTag() const { return QStringLiteral("LogManagementSettings"); }
    QString writeObject() const;
    // A missing item keeps its value; empty text gives the defaults.
    void readObject(const QString& text);
    void assignObject(const clsLogManagementSettings& other) { *this = other; }

private:
    Limits m_personLog;
    Limits m_attendance;
};
