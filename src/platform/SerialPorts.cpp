/*
 * Makes a serial port and opens it with the caller's settings through two C-named entry points.
 * The open call closes a port that is already open, opens it again under the configured name and
 * then applies the settings, translating parity and stop bit codes with the helpers above it. The
 * error outputs are written only on failure.
 */
#include "platform/SerialPortModule.h"

#include <QSerialPort>

namespace {

QSerialPort::Parity parityOf(int code)
{
    switch (code) {
    case 1: return QSerialPort::EvenParity;
    case 2: return QSerialPort::OddParity;
    case 3: return QSerialPort::SpaceParity;
    case 4: return QSerialPort::MarkParity;
    default: return QSerialPort::NoParity;
    }
}

QSerialPort::StopBits stopBitsOf(int code)
{
    switch (code) {
    case 1: return QSerialPort::OneAndHalfStop;
    case 2: return QSerialPort::TwoStop;
    default: return QSerialPort::OneStop;
    }
}

} // namespace

extern "C" Q_DECL_EXPORT QIODevice* rallyon_serial_new_port() { return new QSerialPort(); }

extern "C" Q_DECL_EXPORT int rallyon_serial_open(QIODevice* device, const ComPortSettings* settings, int* errorCode,
                                                 QString* errorText)
{
    auto* port = qobject_cast<QSerialPort*>(device);
    if (!port || !settings) {
        *errorCode = QSerialPort::UnsupportedOperationError;
        *errorText = QStringLiteral("Not a serial port.");
        return SerialPortModule::orNotOpened;
    }
    if (port->isOpen())
        port->close();
    port->setPortName(settings->getPortName());
    if (!port->open(QIODevice::ReadWrite)) {
        *errorCode = port->error();
        *errorText = port->errorString();
        return SerialPortModule::orNotOpened;
    }
    // The chain stops at the first setting the port refuses, so error() below belongs to that
    // setting.
    const bool configured = port->setBaudRate(settings->baudRate) && port->setParity(parityOf(settings->parity))
        && port->setDataBits(QSerialPort::DataBits(settings->dataBits)) && port->setStopBits(stopBitsOf(settings->stopBits));
    if (!configured) {
        *errorCode = port->error();
        *errorText = port->errorString();
        // Closing resets the device's error string, so both error values are copied before it.
        port->close();
        return SerialPortModule::orSettingRefused;
    }
    return SerialPortModule::orOpened;
}
