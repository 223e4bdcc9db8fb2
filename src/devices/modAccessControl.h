#pragma once

#include <QString>
#include <QStringList>

#include <memory>

// The access-control system in its least form: one command executor that the program installs
// at start-up, and a simulator for tests and machines without a system. Commands carry a badge
// number and the card source's access-control settings text.
class infAcsCommandExecutor
{
public:
    enum Command : int { acsActivate = 0, acsDeactivate = 1 };
    virtual ~infAcsCommandExecutor() = default;
    // True when the command reached the system; resultCode 0 when the system carried it out.
    virtual bool executeCommand(int command, const QString& badgeNumber, const QString& settings, int& resultCode,
                                QString& resultText) = 0;
};

// Answers every command with the code it was given and keeps what it was asked.
class clsAcsCommandSimulator : public infAcsCommandExecutor
{
public:
    bool reachable = true;
    int resultCode = 0;
    QStringList commands;   // "command:badge"

    bool executeCommand(int command, const QString& badgeNumber, const QString&, int& code, QString& text) override
    {
        commands << QStringLiteral("%1:%2").arg(command).arg(badgeNumber);
        code = resultCode;
        text = resultCode == 0 ? QStringLiteral("Done") : QStringLiteral("Refused");
        return reachable;
    }
};

namespace modAccessControl {
void setExecutor(std::shared_ptr<infAcsCommandExecutor> executor);
// False (no system installed) when none is installed.
bool executeAcsCommand(int command, const QString& badgeNumber, const QString& settings, int& resultCode,
                       QString& resultText);
} // namespace modAccessControl
