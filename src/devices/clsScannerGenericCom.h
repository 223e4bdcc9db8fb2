#pragma once

#include "document/infScanner.h"
#include "util/clsTokenValuePairList.h"

#include <memory>

// A licence reader that sends driver's-licence text (PDF417 or magnetic stripe) on a serial port
// or as keystrokes. It does not talk to the device: SCAN parses the text its caller received.
class clsScannerGenericCom : public infScanner
{
public:
    QString getSaveTag() const override { return QStringLiteral("ScannerGenericComDevice"); }
    QString getClassName() const override { return QStringLiteral("clsScannerGenericCom"); }
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

    int getType() const override { return m_type; }
    void setType(int type) override { m_type = type; }
    bool isScannerLoaded() override { return true; }
    bool SCAN(bool retrieveMessage, QString& message, const QString& data) override;
    bool getTextData(int fieldCode, QString& value, bool retrieveMessage, QString& message) override;
    bool getImageData(int fieldCode, QImage& image, bool retrieveMessage, QString& message) override;
    void setUseComPort(bool value) override { m_useComPort = value; }
    bool getUseComPort() const override { return m_useComPort; }
    // None given: the defaults.
    void setComSettings(const ComPortSettings* settings) override { m_comSettings = settings ? *settings : ComPortSettings(); }
    ComPortSettings* getComSettings() override { return &m_comSettings; }

private:
    int m_type = stGenericCom;
    bool m_useComPort = false;
    ComPortSettings m_comSettings;
    std::unique_ptr<clsTokenValuePairList> m_lastData;
};
