/*
 * Turns a turnstile's port settings, commands and delay into one run of tagged items and reads
 * them back. Both directions use the same item names, so a renamed or new item has to change in
 * toText and fromText together.
 */
#include "platform/TurnstileConfiguration.h"

#include "platform/TaggedTextSerializer.h"

QString TurnstileConfiguration::toText() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeValue(QStringLiteral("PortNumber"), m_port.portNumber) + s.writeValue(QStringLiteral("BaudRate"), m_port.baudRate)
         + s.writeValue(QStringLiteral("Parity"), m_port.parity) + s.writeValue(QStringLiteral("DataBits"), m_port.dataBits)
         + s.writeValue(QStringLiteral("StopBits"), m_port.stopBits)
         + s.writeString(QStringLiteral("OpeningCommands"), m_opening)
         + s.writeString(QStringLiteral("ClosingCommands"), m_closing) + s.writeValue(QStringLiteral("Delay"), m_delay);
}

void TurnstileConfiguration::fromText(const QString& text)
{
    // White space alone counts as empty here, so the values already set stay.
    if (text.trimmed().isEmpty())
        return;
    const auto& s = TaggedTextSerializer::instance();
    // A fresh object supplies the fallbacks: a text without Delay sets the delay to 0, whatever
    // this object held before.
    const TurnstileConfiguration d;
    m_port.portNumber = s.readInt(text, QStringLiteral("PortNumber"), d.m_port.portNumber);
    m_port.baudRate = s.readInt(text, QStringLiteral("BaudRate"), d.m_port.baudRate);
    m_port.parity = s.readInt(text, QStringLiteral("Parity"), d.m_port.parity);
    m_port.dataBits = s.readInt(text, QStringLiteral("DataBits"), d.m_port.dataBits);
    m_port.stopBits = s.readInt(text, QStringLiteral("StopBits"), d.m_port.stopBits);
    m_opening = s.readString(text, QStringLiteral("OpeningCommands"), d.m_opening);
    m_closing = s.readString(text, QStringLiteral("ClosingCommands"), d.m_closing);
    m_delay = s.readInt(text, QStringLiteral("Delay"), d.m_delay);
}
