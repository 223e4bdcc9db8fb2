#pragma once

#include "platform/ComPortSettings.h"

#include <QString>

// A turnstile: the serial port it listens on, the commands that open it, the commands that close
// it again and the seconds between the two. Its text is tagged text of its own.
class TurnstileConfiguration
{
public:
    ComPortSettings& getSerialPortConfiguration() { return m_port; }
    const ComPortSettings& getSerialPortConfiguration() const { return m_port; }
    QString getOpeningCommands() const { return m_opening; }
    void setOpeningCommands(const QString& commands) { m_opening = commands; }
    QString getClosingCommands() const { return m_closing; }
    void setClosingCommands(const QString& commands) { m_closing = commands; }
    int getDelay() const { return m_delay; }
    void setDelay(int seconds) { m_delay = seconds; }

    void assignObject(const TurnstileConfiguration& other) { *this = other; }
    QString toText() const;
    // An empty text keeps the configuration as it is; a missing item takes its default.
    void fromText(const QString& text);

private:
    ComPortSettings m_port;
    QString m_opening;
    QString m_closing;
    int m_delay = 0;
};
