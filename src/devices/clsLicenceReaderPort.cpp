#include "devices/clsLicenceReaderPort.h"

#include "util/modMiscUtilitiesDevices.h"

clsLicenceReaderPort::clsLicenceReaderPort(QObject* parent) : QObject(parent)
{
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(200);
    connect(&m_port, &QSerialPort::readyRead, this, &clsLicenceReaderPort::readBytes);
    connect(&m_quiet, &QTimer::timeout, this, &clsLicenceReaderPort::finishMessage);
}

clsLicenceReaderPort::~clsLicenceReaderPort() { close(); }

bool clsLicenceReaderPort::open(const ComPortSettings& settings, QString* error)
{
    close();
    if (!modMiscUtilities::InitializeCommPort(&m_port, &settings, true)) {
        if (error)
            *error = m_port.errorString();
        return false;
    }
    return true;
}

void clsLicenceReaderPort::close()
{
    m_quiet.stop();
    m_buffer.clear();
    if (m_port.isOpen())
        m_port.close();
}

void clsLicenceReaderPort::readBytes()
{
    const QByteArray bytes = m_port.readAll();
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
    m_buffer.clear();
    m_overflow = false;
    if (dropped || message.isEmpty())
        return;
    // Readers send Latin-1 text.
    emit licenceDataReceived(QString::fromLatin1(message));
}
