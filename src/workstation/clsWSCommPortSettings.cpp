/*
 * Turns stored serial port settings into an open port and keeps them as tagged text.
 * configureCommPort copies the fields into a ComPortSettings and leaves the opening to
 * InitializeCommPort, on a port object the caller supplies. Saving and loading share the key
 * constants, and loading goes number by number through readNumber.
 */
#include "workstation/clsWSCommPortSettings.h"

#include "base/modClasses.h"
#include "platform/TaggedTextSerializer.h"
#include "util/modMiscUtilitiesDevices.h"

#include <QIODevice>

RALLYON_REGISTER_CLASS(clsWSCommPortSettings);

namespace {
const QString kPortNumber = QStringLiteral("PortNumber");
const QString kBaudRate = QStringLiteral("BaudRate");
const QString kParity = QStringLiteral("Parity");
const QString kDataBits = QStringLiteral("DataBits");
const QString kStopBits = QStringLiteral("StopBits");

// A stored value that is not a whole number leaves the setting as it was.
void readNumber(const QString& text, const QString& key, int missing, int& value)
{
    bool ok = false;
    // A missing key yields the fallback, which converts and is stored: no BaudRate gives 9600,
    // while a BaudRate of "fast" fails toInt and the current rate stays.
    const int read = TaggedTextSerializer::instance().readValue(text, key, missing).toInt(&ok);
    if (ok)
        value = read;
}
} // namespace

QString clsWSCommPortSettings::getSettingsText() const
{
    // Format 'g' with three digits drops trailing zeros, so a value of 1.0 prints as 1 and 1.5
    // stays 1.5.
    return QStringLiteral("%1, %2, %3, %4")
        .arg(m_baudRate)
        .arg(modMiscUtilities::getParityLetter(m_parity))
        .arg(m_dataBits)
        .arg(QString::number(modMiscUtilities::getStopBitsValue(m_stopBits), 'g', 3));
}

bool clsWSCommPortSettings::configureCommPort(QIODevice& port) const
{
    // Closed before the range check, so a refused number such as 32768 also leaves the port
    // closed.
    if (port.isOpen())
        port.close();
    if (m_portNumber < 0 || m_portNumber > 0x7FFF)
        return false;
    ComPortSettings settings;
    settings.portNumber = m_portNumber;
    settings.baudRate = m_baudRate;
    settings.parity = m_parity;
    settings.dataBits = m_dataBits;
    settings.stopBits = m_stopBits;
    // Success needs both a true result and an open port. If either is lacking, the port is closed
    // below and the answer is false.
    if (modMiscUtilities::InitializeCommPort(&port, &settings, true) && port.isOpen())
        return true;
    if (port.isOpen())
        port.close();
    return false;
}

void clsWSCommPortSettings::assignObject(const clsWSCommPortSettings* other)
{
    // Null copies from a fresh object: port 1, 9600, parity 0, 8 data bits, stop bits 0. The copy
    // goes field by field, so a new field must be added here too.
    const clsWSCommPortSettings defaults;
    const clsWSCommPortSettings& from = other ? *other : defaults;
    m_portNumber = from.m_portNumber;
    m_baudRate = from.m_baudRate;
    m_parity = from.m_parity;
    m_dataBits = from.m_dataBits;
    m_stopBits = from.m_stopBits;
}

bool clsWSCommPortSettings::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsWSCommPortSettings*>(&other);
    if (!o)
        return false;
    assignObject(o);
    return true;
}

QString clsWSCommPortSettings::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeValue(kPortNumber, m_portNumber) + s.writeValue(kBaudRate, m_baudRate)
                                          + s.writeValue(kParity, m_parity) + s.writeValue(kDataBits, m_dataBits)
                                          + s.writeValue(kStopBits, m_stopBits));
}

bool clsWSCommPortSettings::readObject(const QString& text)
{
    if (text.trimmed().isEmpty())
        return true;
    readNumber(text, kPortNumber, 1, m_portNumber);
    readNumber(text, kBaudRate, 9600, m_baudRate);
    readNumber(text, kParity, 0, m_parity);
    readNumber(text, kDataBits, 8, m_dataBits);
    readNumber(text, kStopBits, 0, m_stopBits);
    return true;
}
