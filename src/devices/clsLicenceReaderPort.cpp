/*
 * Gathers serial bytes into whole messages by timing. Each readyRead restarts a single-shot timer,
 * and its timeout hands the gathered bytes on as one licenceDataReceived signal. The buffer and
 * the overflow flag carry the state between these two steps, so a message over the limit is
 * dropped as a whole.
 */
#include "devices/clsLicenceReaderPort.h"

#include "platform/SerialPortModule.h"
#include "util/modMiscUtilitiesDevices.h"

#include <QIODevice>

clsLicenceReaderPort::clsLicenceReaderPort(QObject* parent) : QObject(parent)
{
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(200);
    connect(&m_quiet, &QTimer::timeout, this, &clsLicenceReaderPort::finishMessage);
}

clsLicenceReaderPort::~clsLicenceReaderPort() { close(); }

bool clsLicenceReaderPort::open(const ComPortSettings& settings, QString* error)
{
    close();
    QString reason;
    if (!m_port) {
        m_port = SerialPortModule::newPort(&reason);
        if (m_port)
            connect(m_port.get(), &QIODevice::readyRead, this, &clsLicenceReaderPort::readBytes);
    }
    if (!modMiscUtilities::InitializeCommPort(m_port.get(), &settings, true)) {
        // When no port could be made there is no port to ask, so the reason comes from newPort.
        if (error)
            *error = m_port ? m_port->errorString() : reason;
        return false;
    }
    return true;
}

bool clsLicenceReaderPort::isOpen() const { return m_port && m_port->isOpen(); }

void clsLicenceReaderPort::close()
{
    m_quiet.stop();
    m_buffer.clear();
    if (m_port && m_port->isOpen())
        m_port->close();
}

void clsLicenceReaderPort::readBytes()
{
    const QByteArray bytes = m_port->readAll();
    // Once over the limit, later bursts are discarded too, until the quiet timeout: 65,000 bytes
    // held plus 600 new ones exceed 65,536, while exactly 65,536 still fit.
    if (m_buffer.size() + bytes.size() > kMaxMessage) {
        m_overflow = true;
        m_buffer.clear();
    } else if (!m_overflow) {
        m_buffer += bytes;
    }
    m_quiet.start();
}

void clsLicenceReaderPort::finishMessage()
{
    const QByteArray message = m_buffer;
    const bool dropped = m_overflow;
    // Reset before the signal, so a slot that closes or reopens the port finds an empty buffer.
    m_buffer.clear();
    m_overflow = false;
    if (dropped || message.isEmpty())
        return;
    // Readers send Latin-1 text.
    emit licenceDataReceived(QString::fromLatin1(message));
}
