#pragma once

#include "base/infPersistentObject.h"

// Where a tracking task may take a batch of record IDs from: a text file, a barcode collector on a
// serial port, or both. Stored as the block "BatchCheckInOutOptions".
class clsOptionsBatchCheckInOut : public infPersistentObject
{
public:
    enum ScanDeviceType : int { sdtNone = 0, sdtOpticon2001 = 1 };

    void assignObject(const clsOptionsBatchCheckInOut* other);
    void setAllowLoadScansFromFile(bool value) { m_fromFile = value; }
    bool getAllowLoadScansFromFile() const { return m_fromFile; }
    void setAllowLoadScansFromDevice(bool value) { m_fromDevice = value; }
    bool getAllowLoadScansFromDevice() const { return m_fromDevice; }
    void setScanDeviceType(int value) { m_deviceType = value; }
    int getScanDeviceType() const { return m_deviceType; }
    void setCOMPort(int value) { m_comPort = value; }
    int getCOMPort() const { return m_comPort; }

    QString getClassName() const override { return QStringLiteral("clsOptionsBatchCheckInOut"); }
    QString getSaveTag() const override { return QStringLiteral("BatchCheckInOutOptions"); }
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

private:
    bool m_fromFile = true;
    bool m_fromDevice = true;
    int m_deviceType = sdtNone;
    int m_comPort = 0;
};
