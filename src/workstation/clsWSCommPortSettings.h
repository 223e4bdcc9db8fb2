#pragma once

#include "base/infPersistentObject.h"

class QIODevice;

// One serial port: number, line speed, parity, data bits and stop bits, stored as the block
// "CommPortSettings".
class clsWSCommPortSettings : public infPersistentObject
{
public:
    // Opens the port with these settings; false with the port closed when it cannot be.
    bool configureCommPort(QIODevice& port) const;
    // "9600, N, 8, 1": speed, parity letter, data bits, stop bits.
    QString getSettingsText() const;

    void assignObject(const clsWSCommPortSettings* other);
    void setPortNumber(int value) { m_portNumber = value; }
    int getPortNumber() const { return m_portNumber; }
    void setBaudRate(int value) { m_baudRate = value; }
    int getBaudRate() const { return m_baudRate; }
    void setParity(int value) { m_parity = value; }
    int getParity() const { return m_parity; }
    void setDataBits(int value) { m_dataBits = value; }
    int getDataBits() const { return m_dataBits; }
    void setStopBits(int value) { m_stopBits = value; }
    int getStopBits() const { return m_stopBits; }

    QString getClassName() const override { return QStringLiteral("clsWSCommPortSettings"); }
    QString getSaveTag() const override { return QStringLiteral("CommPortSettings"); }
    QString writeObject() const override;
    // An empty text changes nothing; a missing key takes its default.
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

private:
    int m_portNumber = 1;
    int m_baudRate = 9600;
    int m_parity = 0;
    int m_dataBits = 8;
    int m_stopBits = 0;
};
