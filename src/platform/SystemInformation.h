#pragma once

#include <QString>

// Answers facts about this workstation; the hardware identifier names it in data locks.
class SystemInformation
{
public:
    SystemInformation() = default;
    void prepare();
    // A stable identifier of this machine (derived from /etc/machine-id, else the host name).
    QString getHardwareIdentifier() const;
    QString getComputerName() const;

private:
    mutable QString m_hardwareId;
};
