/*
 * Holds the time-out and prepared flag that are put on a command before it runs.
 */
#pragma once

#include <QString>

class AdoCommand;

// Command options: time-out and whether the command is prepared. Block "CommandOptions".
class clsWDOCommandOptions
{
public:
    // Stores the number unchecked; the limits are applied when getCommandTimeout reads it.
    void setCommandTimeout(int command_timeout_) { m_commandTimeout = command_timeout_; }
    int getCommandTimeout() const;
    void setIsCommandPrepared(bool is_command_prepared_) { m_isCommandPrepared = is_command_prepared_; }
    bool getIsCommandPrepared() const { return m_isCommandPrepared; }
    bool applyAttributesToADOCommand(AdoCommand* ado_command_) const;
    bool isSameAs(const clsWDOCommandOptions* command_options_) const;
    // Holds for any non-null argument, whatever its values; isSameAs is the test that compares
    // them.
    bool isSimilarAs(const clsWDOCommandOptions* command_options_) const { return command_options_ != nullptr; }
    void assignObject(const clsWDOCommandOptions* command_options_);
    void readObject(const QString& buffer_);
    QString writeObject() const;
    QString getSaveTag() const { return QStringLiteral("CommandOptions"); }

private:
    int m_commandTimeout = 30;
    bool m_isCommandPrepared = true;
};
